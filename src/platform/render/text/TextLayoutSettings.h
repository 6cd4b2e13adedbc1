#pragma once

#include <string>

#include "platform/core/Vector.h"
#include "platform/render/text/TextAlignment.h"

namespace corvalla::platform::render::text {

inline constexpr const char* kInlineSpriteSheetName = "InLineSpriteSheet";

// How a label lays out its text. Sizes are in pixels of the label.
struct TextLayoutSettings {
    float fontSize = 24.0f;
    core::Color color = core::Color::White();
    bool bold = false;
    bool italic = false;
    // The box. A width of 0 never wraps and aligns lines against the widest one; a height of 0
    // takes the text's own height.
    float width = 0.0f;
    float height = 0.0f;
    bool wordWrap = true;
    HorizontalAlignment horizontal = HorizontalAlignment::Left;
    VerticalAlignment vertical = VerticalAlignment::Top;
    float lineSpacing = 1.0f;  // multiplies the distance from one line to the next
    bool richText = true;      // false shows tags as written
    std::string defaultSpriteSheet = kInlineSpriteSheetName;

    bool operator==(const TextLayoutSettings&) const = default;
};

}  // namespace corvalla::platform::render::text
