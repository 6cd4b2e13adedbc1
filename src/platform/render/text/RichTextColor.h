#pragma once

#include <optional>
#include <string_view>

#include "platform/core/Vector.h"

namespace corvalla::platform::render::text {

// Colour values of the color tag: "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" (hex digits in
// either case) or a name: black, blue, brown, cyan, gray/grey, green, lightblue, magenta,
// orange, purple, red, white, yellow (case-insensitive).
namespace RichTextColor {
std::optional<core::Color> Parse(std::string_view value);
}

}  // namespace corvalla::platform::render::text
