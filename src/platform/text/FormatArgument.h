#pragma once

#include <fmt/format.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>

#include "platform/text/Culture.h"
#include "platform/time/DateTime.h"
#include "platform/time/TimeSpan.h"

namespace corvalla::platform::text {

// One value for a "{0}" placeholder of Format. Numbers, dates and spans keep their type so the
// placeholder's format ("{0:N0}", "{1:hh:mm tt}") and the culture apply; texts are used as they
// are; enumerations stand as their integer values; any other type that fmt can print is
// written with fmt's default form.
class FormatArgument {
public:
    using Value = std::variant<std::monostate, bool, std::int64_t, std::uint64_t, float, double, std::string,
                               time::DateTime, time::TimeSpan>;

    // An empty argument writes nothing (like a null).
    FormatArgument() = default;
    FormatArgument(bool value) : value_(value) {}                              // NOLINT: implicit by design
    FormatArgument(char value) : value_(std::string(1, value)) {}              // NOLINT
    FormatArgument(float value) : value_(value) {}                             // NOLINT
    FormatArgument(double value) : value_(value) {}                            // NOLINT
    FormatArgument(long double value) : value_(static_cast<double>(value)) {}  // NOLINT
    FormatArgument(const char* value) : value_(std::string(value != nullptr ? value : "")) {}  // NOLINT
    FormatArgument(std::string_view value) : value_(std::string(value)) {}                     // NOLINT
    FormatArgument(std::string value) : value_(std::move(value)) {}                            // NOLINT
    FormatArgument(const time::DateTime& value) : value_(value) {}                             // NOLINT
    FormatArgument(const time::TimeSpan& value) : value_(value) {}                             // NOLINT

    template <class T>
    requires std::is_integral_v<T> &&
        (!std::is_same_v<T, bool>)&&(!std::is_same_v<T, char>)FormatArgument(T value) {  // NOLINT
        if constexpr (std::is_signed_v<T>) {
            value_ = static_cast<std::int64_t>(value);
        } else {
            value_ = static_cast<std::uint64_t>(value);
        }
    }

    template <class T>
    requires std::is_enum_v<T> FormatArgument(T value)
        : FormatArgument(static_cast<std::underlying_type_t<T>>(value)) {}  // NOLINT

    template <class T>
    requires(!std::is_arithmetic_v<T> && !std::is_enum_v<T> &&
             !std::is_convertible_v<const T&, std::string_view> && !std::is_same_v<T, time::DateTime> &&
             !std::is_same_v<T, time::TimeSpan> && !std::is_same_v<T, FormatArgument> &&
             fmt::is_formattable<T>::value) FormatArgument(const T& value)
        : value_(fmt::format("{}", value)) {}  // NOLINT

    const Value& Get() const { return value_; }

    // The value written with a placeholder's format (empty: the default form).
    std::string ToText(std::string_view format, const Culture& culture) const;

private:
    Value value_;
};

}  // namespace corvalla::platform::text
