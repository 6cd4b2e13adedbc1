#pragma once

namespace corvalla::foundation::optional {

// A value computed on first access and kept.
template <typename T>
class ILazy {
public:
    virtual ~ILazy() = default;
    virtual const T& Value() const = 0;
    virtual const T& Initialize() const = 0;
};

}  // namespace corvalla::foundation::optional
