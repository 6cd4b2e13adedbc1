/*
 * Writes a date and time by walking a pattern. FormatDateTime first sorts out the single-letter
 * standard formats, some of which are themselves patterns, and hands the rest to Custom. Custom
 * passes each run of a specifier letter to Specifier and deals with separators, quotes and escapes
 * itself. Day and month names are English in every culture; the culture supplies the separators,
 * the designators and the short time pattern.
 */
#include "platform/text/DateTimeFormat.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cstdlib>

#include "platform/time/LocalTimeZone.h"

namespace corvalla::platform::text {
namespace {

using time::DateTime;
using time::DateTimeKind;
using time::TimeSpan;

// Indexed by the numeric value of DayOfWeek, so the order must follow that enumeration.
constexpr std::array<const char*, 7> kDayNames = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                  "Thursday", "Friday", "Saturday"};
constexpr std::array<const char*, 12> kMonthNames = {"January",   "February", "March",    "April",
                                                     "May",       "June",     "July",     "August",
                                                     "September", "October",  "November", "December"};

std::string Number(int value, int minimumDigits) {
    // Pads with zeros but never cuts: 5 at two digits is "05", 2024 at three is "2024".
    return fmt::format("{:0{}}", value, minimumDigits);
}

TimeSpan OffsetOf(const DateTime& value) {
    // Local and unspecified values are both read as local time here.
    return value.Kind() == DateTimeKind::Utc ? TimeSpan::Zero()
                                             : time::LocalTimeZone::UtcOffsetAtLocal(value.Ticks());
}

std::string Offset(const DateTime& value, int count) {
    const std::int64_t minutes = OffsetOf(value).Ticks() / TimeSpan::TicksPerMinute;
    const char sign = minutes < 0 ? '-' : '+';
    // The sign is written separately, so -210 minutes splits into 3 and 30 and gives "-03:30";
    // dividing the signed value would make both parts negative.
    const std::int64_t magnitude = std::abs(minutes);
    if (count == 1) {
        return fmt::format("{}{}", sign, magnitude / 60);
    }
    if (count == 2) {
        return fmt::format("{}{:02}", sign, magnitude / 60);
    }
    return fmt::format("{}{:02}:{:02}", sign, magnitude / 60, magnitude % 60);
}

std::string KindSuffix(const DateTime& value) {
    switch (value.Kind()) {
        case DateTimeKind::Utc:
            return "Z";
        case DateTimeKind::Local:
            return Offset(value, 3);
        // Writes nothing for "K", while "z" still writes the local offset for such a value.
        case DateTimeKind::Unspecified:
            break;
    }
    return "";
}

std::string Fraction(const DateTime& value, int count, bool trimZeros) {
    // Padding to seven digits before the cut keeps leading zeros: a remainder of 500000 ticks
    // becomes "0500000", which is "050" for "fff" and "05" for "FFF".
    std::string digits =
        Number(static_cast<int>(value.Ticks() % TimeSpan::TicksPerSecond), 7).substr(0, count);
    if (trimZeros) {
        digits.erase(digits.find_last_not_of('0') + 1);
    }
    return digits;
}

std::string Designator(const DateTime& value, int count, const Culture& culture) {
    const std::string& designator = value.Hour() < 12 ? culture.amDesignator : culture.pmDesignator;
    return count == 1 ? designator.substr(0, 1) : designator;
}

int Twelve(int hour) {
    // Hours 0 and 12 are both written as 12, and 13 as 1.
    return hour % 12 == 0 ? 12 : hour % 12;
}

// One run of a pattern letter ("yyyy", "tt") written out.
std::string Specifier(const DateTime& value, char letter, int count, const Culture& culture) {
    switch (letter) {
        case 'd':
            if (count >= 3) {
                const std::string name = kDayNames[static_cast<std::size_t>(value.DayOfWeek())];
                return count == 3 ? name.substr(0, 3) : name;
            }
            return Number(value.Day(), count);
        case 'M':
            if (count >= 3) {
                const std::string name = kMonthNames[static_cast<std::size_t>(value.Month() - 1)];
                return count == 3 ? name.substr(0, 3) : name;
            }
            return Number(value.Month(), count);
        case 'y':
            // 2005 is "5" for "y", "05" for "yy" and "2005" from "yyy" on.
            return count <= 2 ? Number(value.Year() % 100, count) : Number(value.Year(), count);
        case 'h':
            return Number(Twelve(value.Hour()), std::min(count, 2));
        case 'H':
            return Number(value.Hour(), std::min(count, 2));
        case 'm':
            return Number(value.Minute(), std::min(count, 2));
        case 's':
            return Number(value.Second(), std::min(count, 2));
        case 'f':
            return Fraction(value, std::min(count, 7), false);
        case 'F':
            return Fraction(value, std::min(count, 7), true);
        case 't':
            return Designator(value, count, culture);
        case 'K':
            return KindSuffix(value);
        case 'z':
            return Offset(value, std::min(count, 3));
        default:
            return std::string(static_cast<std::size_t>(count), letter);
    }
}

bool IsSpecifier(char c) {
    // Must list the same letters as the cases in Specifier; a letter left out here would be copied
    // as plain text.
    return std::string_view("dMyhHmsfFtKz").find(c) != std::string_view::npos;
}

std::string Custom(const DateTime& value, std::string_view pattern, const Culture& culture) {
    std::string text;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if (IsSpecifier(c)) {
            std::size_t end = i + 1;
            while (end < pattern.size() && pattern[end] == c) {
                ++end;
            }
            const std::string part = Specifier(value, c, static_cast<int>(end - i), culture);
            // With "s.FFF" a whole second 7 gives "7", not "7.": the point is already in the text
            // and is taken back.
            if (c == 'F' && part.empty() && !text.empty() && text.back() == '.') {
                text.pop_back();
            }
            text += part;
            // The loop's own increment then moves to the first character after the run.
            i = end - 1;
        } else if (c == ':') {
            text += culture.timeSeparator;
        } else if (c == '/') {
            text += culture.dateSeparator;
        } else if (c == '\'' || c == '"') {
            const std::size_t close = pattern.find(c, i + 1);
            // A quote that is never closed makes the rest of the pattern literal.
            const std::size_t end = close == std::string_view::npos ? pattern.size() : close;
            text += pattern.substr(i + 1, end - i - 1);
            i = end;
        } else if (c == '\\' && i + 1 < pattern.size()) {
            // Takes the next character as it is, even a specifier or a quote. A backslash at the
            // very end has nothing to escape and is written itself.
            text += pattern[++i];
        } else if (c != '%') {
            // A '%' is dropped. It makes a lone specifier two characters long, so "%H" reaches
            // Custom instead of being taken for a standard format.
            text += c;
        }
    }
    return text;
}

}  // namespace

std::string FormatDateTime(const time::DateTime& value, std::string_view format, const Culture& culture) {
    if (format.size() == 1) {
        switch (format.front()) {
            case 'O':
            case 'o':
                return value.ToRoundTripString();
            case 's':
                // The quoted ':' stays a colon in every culture; unquoted it would become the
                // culture's time separator.
                return Custom(value, "yyyy'-'MM'-'dd'T'HH':'mm':'ss", culture);
            case 'u':
                return Custom(value, "yyyy'-'MM'-'dd HH':'mm':'ss'Z'", culture);
            case 't':
                // Goes straight to Custom, so even a one-letter short time pattern would be read
                // as a specifier and not as a standard format.
                return Custom(value, culture.shortTimePattern, culture);
            default:
                return value.ToIsoString();
        }
    }
    return format.empty() ? value.ToIsoString() : Custom(value, format, culture);
}

std::string FormatDateTime(const time::DateTime& value, std::string_view format) {
    // The temporary shared pointer lasts until the call returns, so the culture survives a
    // SetCurrent on another thread.
    return FormatDateTime(value, format, *Culture::Current());
}

}  // namespace corvalla::platform::text
