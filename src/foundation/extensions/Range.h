#pragma once

#include "foundation/extensions/IRange.h"

namespace corvalla::foundation::extensions {

// An immutable pair of bounds, stored as given: From may exceed To.
template <typename T>
class Range final : public IRange<T> {
public:
    constexpr Range(T from, T to) : from_(from), to_(to) {}

    T From() const override { return from_; }
    T To() const override { return to_; }

    bool operator==(const Range& other) const { return from_ == other.from_ && to_ == other.to_; }

private:
    T from_;
    T to_;
};

}  // namespace corvalla::foundation::extensions
