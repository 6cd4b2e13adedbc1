#pragma once

namespace corvalla::foundation::extensions {

// Read side of a pair of bounds (a shift window, opening hours, an idle time range).
template <typename T>
class IRange {
public:
    virtual ~IRange() = default;
    virtual T From() const = 0;
    virtual T To() const = 0;
};

}  // namespace corvalla::foundation::extensions
