#pragma once

#include <compare>
#include <concepts>
#include <cstddef>
#include <functional>
#include <optional>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "foundation/optional/IOptional.h"

namespace corvalla::foundation::optional {

template <typename T>
class Optional;

template <typename T>
Optional<T> Just(T value);
template <typename T>
Optional<T> Nothing();

// The optional value itself: either Just a value (which may itself be a null pointer) or Nothing.
// Present values order above absent ones; two Nothing are equal. It iterates over zero or one
// element.
template <typename T>
class Optional final : public IOptional<T> {
public:
    const Optional& IfPresent(const std::function<void(const T&)>& action) const override {
        if (value_) {
            action(*value_);
        }
        return *this;
    }
    bool IsPresent() const override { return value_.has_value(); }
    bool IsNotPresent() const override { return !value_.has_value(); }
    bool Matches(const std::function<bool(const T&)>& predicate) const override {
        return value_ && predicate(*value_);
    }
    T ValueOr(const T& defaultValue) const override { return value_ ? *value_ : defaultValue; }

    // Negative, zero or positive; T's own ordering for two present values.
    int CompareTo(const Optional& other) const requires std::totally_ordered<T> {
        if (value_ && other.value_) {
            return *value_ < *other.value_ ? -1 : (*other.value_ < *value_ ? 1 : 0);
        }
        return static_cast<int>(value_.has_value()) - static_cast<int>(other.value_.has_value());
    }

    bool operator==(const Optional& other) const requires std::equality_comparable<T> {
        return value_ ? other.Matches([this](const T& v) { return v == *value_; }) : other.IsNotPresent();
    }
    std::weak_ordering operator<=>(const Optional& other) const requires std::totally_ordered<T> {
        return CompareTo(other) <=> 0;
    }

    const T* begin() const { return value_ ? &*value_ : nullptr; }
    const T* end() const { return value_ ? &*value_ + 1 : nullptr; }

private:
    friend Optional<T> Just<T>(T value);
    friend Optional<T> Nothing<T>();

    Optional() = default;
    explicit Optional(T value) : value_(std::move(value)) {}

    std::optional<T> value_;
};

// A present value, without any null test: Just(nullptr) is present.
template <typename T>
Optional<T> Just(T value) {
    return Optional<T>(std::move(value));
}

template <typename T>
Optional<T> Nothing() {
    return Optional<T>();
}

template <typename T>
Optional<T> Of(T value) {
    return Just(std::move(value));
}

template <typename T>
Optional<T> Empty() {
    return Nothing<T>();
}

namespace detail {
template <typename T>
concept Nullable = requires(const T& value) {
    { value == nullptr } -> std::convertible_to<bool>;
};
}  // namespace detail

// Nothing for a null pointer; any other value (and every value of a non-pointer type) is present.
template <typename T>
Optional<T> ToOptional(T value) {
    if constexpr (detail::Nullable<T>) {
        if (value == nullptr) {
            return Empty<T>();
        }
    }
    return Of(std::move(value));
}

// some(value) when present, else none().
template <typename T, typename Some, typename None>
auto Match(const Optional<T>& optional, Some&& some, None&& none) {
    if (optional.IsPresent()) {
        return std::invoke(some, *optional.begin());
    }
    return std::invoke(none);
}

// The mapped value through ToOptional (a null result gives Nothing); the mapper is not called
// for Nothing.
template <typename T, typename Mapper>
auto Select(const Optional<T>& optional, Mapper&& mapper) {
    using Result = std::remove_cvref_t<std::invoke_result_t<Mapper&, const T&>>;
    return Match(
        optional, [&](const T& value) { return ToOptional<Result>(std::invoke(mapper, value)); },
        [] { return Empty<Result>(); });
}

}  // namespace corvalla::foundation::optional

// Present values hash as their value; every Nothing of one T hashes alike.
template <typename T>
struct std::hash<corvalla::foundation::optional::Optional<T>> {
    std::size_t operator()(const corvalla::foundation::optional::Optional<T>& optional) const {
        return optional.IsPresent() ? std::hash<T>{}(*optional.begin()) : typeid(T).hash_code();
    }
};
