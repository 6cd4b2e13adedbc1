#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/text/Culture.h"

namespace corvalla::platform::text {

// Numbers written with the conventions of a culture, in the format strings our texts use.
//
// Floating-point values are first taken to 15 significant digits (7 for float) and then
// rounded half away from zero on those digits, so 2.345 with "0.##" is 2.35 and 0.5 with "N0"
// is 1. Integers keep all their digits. A value that rounds to zero shows no minus sign.
// NaN and infinities give the culture's symbols whatever the format.
//
// Standard formats, a letter and an optional precision (0-99):
//   ""/"G"  general: up to 15 significant digits (7 for float), no grouping; exponent form
//           ("1E+15", "1E-05") when the exponent is 15 or more or below -5; integers plain.
//   "N"     grouped, with `precision` decimals (default: the culture's, 2) - "N0", "N2".
//   "F"     like "N" without grouping.
//   "P"     the value times 100 like "N", with the culture's percent sign.
//   "E"     one digit, `precision` decimals (default 6), "E", sign, at least 3 exponent digits.
//   "D"     an integer padded with zeros to `precision` digits; a fractional value falls back
//           to "G".
//   Another letter falls back to "G".
// Custom formats, anything else: "0" and "#" digit placeholders (required and optional),
// "." decimal point, "," grouping between integer placeholders and thousands scaling right
// before the point or the end, "%" percent (times 100), quoted '...'/"..." and \x literals,
// ";" sections for positive;negative;zero (the negative section shows no sign of its own).
// Placeholders form one block; literals stand before or after it ("0.## km", "x0.0").
std::string FormatDouble(double value, std::string_view format, const Culture& culture);
std::string FormatFloat(float value, std::string_view format, const Culture& culture);
std::string FormatSigned(std::int64_t value, std::string_view format, const Culture& culture);
std::string FormatUnsigned(std::uint64_t value, std::string_view format, const Culture& culture);

template <class T>
concept FormattableNumber = std::is_arithmetic_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, char>;

// Dispatches on the number's type; the second form uses the current culture.
template <FormattableNumber T>
std::string FormatNumber(T value, std::string_view format, const Culture& culture) {
    if constexpr (std::is_same_v<T, float>) {
        return FormatFloat(value, format, culture);
    } else if constexpr (std::is_floating_point_v<T>) {
        return FormatDouble(static_cast<double>(value), format, culture);
    } else if constexpr (std::is_signed_v<T>) {
        return FormatSigned(value, format, culture);
    } else {
        return FormatUnsigned(value, format, culture);
    }
}

template <FormattableNumber T>
std::string FormatNumber(T value, std::string_view format = {}) {
    return FormatNumber(value, format, *Culture::Current());
}

}  // namespace corvalla::platform::text
