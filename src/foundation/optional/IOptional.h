#pragma once

#include <functional>

namespace corvalla::foundation::optional {

// A value of T or none, without using null for none.
template <typename T>
class IOptional {
public:
    virtual ~IOptional() = default;

    // Calls action with the value when there is one; returns this optional.
    virtual const IOptional& IfPresent(const std::function<void(const T&)>& action) const = 0;
    virtual bool IsPresent() const = 0;
    virtual bool IsNotPresent() const = 0;
    // predicate(value) when present; false without calling it otherwise.
    virtual bool Matches(const std::function<bool(const T&)>& predicate) const = 0;
    virtual T ValueOr(const T& defaultValue) const = 0;
};

}  // namespace corvalla::foundation::optional
