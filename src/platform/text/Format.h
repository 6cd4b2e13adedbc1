#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "platform/text/Culture.h"
#include "platform/text/FormatArgument.h"

namespace corvalla::platform::text {

// The outcome of formatting: the text, and what was wrong with the template when it was
// malformed (then the text is the template itself, unfilled).
struct FormatResult {
    std::string text;
    std::string error;

    bool Ok() const { return error.empty(); }
};

// Fills a template with positional placeholders:
//   "{0}"         argument 0 in its default form
//   "{1:N0}"      argument 1 in a number or date-time format (see NumberFormat.h, DateTimeFormat.h)
//   "{0,6}"       right-aligned in 6 characters; "{0,-6}" left-aligned; "{0,6:0.0}" both
//   "{{" and "}}" literal braces
// The template is only ever read by this parser: argument texts are inserted as they are,
// never interpreted, so outside text can be passed safely as an argument. A malformed
// template (an unclosed brace, a stray "}", an index without an argument) is never fatal:
// TryFormat reports it, Format returns the template unchanged.
FormatResult TryFormatList(const Culture& culture, std::string_view pattern,
                           std::span<const FormatArgument> arguments);
std::string FormatList(const Culture& culture, std::string_view pattern,
                       std::span<const FormatArgument> arguments);
std::string FormatList(std::string_view pattern, std::span<const FormatArgument> arguments);

template <class... Args>
FormatResult TryFormat(const Culture& culture, std::string_view pattern, const Args&... args) {
    const std::array<FormatArgument, sizeof...(Args)> arguments{FormatArgument(args)...};
    return TryFormatList(culture, pattern, arguments);
}

template <class... Args>
std::string Format(const Culture& culture, std::string_view pattern, const Args&... args) {
    const std::array<FormatArgument, sizeof...(Args)> arguments{FormatArgument(args)...};
    return FormatList(culture, pattern, arguments);
}

// In the current culture.
template <class... Args>
std::string Format(std::string_view pattern, const Args&... args) {
    const std::array<FormatArgument, sizeof...(Args)> arguments{FormatArgument(args)...};
    return FormatList(pattern, arguments);
}

}  // namespace corvalla::platform::text
