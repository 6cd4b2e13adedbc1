#pragma once

#include <string>
#include <string_view>

#include "platform/text/Culture.h"
#include "platform/time/DateTime.h"

namespace corvalla::platform::text {

// A date and time written in a pattern, with the culture's day-half designators and separators.
//
// Standard formats: "O"/"o" round trip (DateTime::ToRoundTripString), "s" sortable
// (2024-03-05T14:07:09), "u" universal sortable (2024-03-05 14:07:09Z), "t" the culture's short
// time. An empty format, or another single letter, gives DateTime::ToIsoString.
// Custom patterns: d dd ddd dddd (day, English day names), M MM MMM MMMM (month, English month
// names), y yy yyy yyyy, h hh (12-hour clock), H HH, m mm, s ss, f..fffffff (fraction),
// F..FFFFFFF (fraction without trailing zeros; a preceding '.' goes when it is empty), t tt
// (designator: first letter or whole), K (Z, offset or nothing by kind), z zz zzz (UTC offset),
// ':' and '/' (the culture's separators), '...' "..." \x literals, %x (one specifier alone).
// "hh:mm tt" of 13:05 is "01:05 PM" in en-US and "01:05 " in de-DE, which has no designators.
std::string FormatDateTime(const time::DateTime& value, std::string_view format, const Culture& culture);
std::string FormatDateTime(const time::DateTime& value, std::string_view format);

}  // namespace corvalla::platform::text
