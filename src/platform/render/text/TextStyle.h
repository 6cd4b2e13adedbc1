#pragma once

#include <string>

#include "platform/core/Vector.h"
#include "platform/render/text/FontStyle.h"

namespace corvalla::platform::render::text {

// The look of a stretch of rich text, as its tags leave it.
struct TextStyle {
    core::Color color = core::Color::White();
    float size = 24.0f;  // pixels
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikethrough = false;
    bool noBreak = false;
    float verticalOffset = 0.0f;  // pixels, upward
    std::string link;             // the link's id; empty outside links

    FontStyle Face() const { return FontStyleExtensions::From(bold, italic); }
    bool operator==(const TextStyle&) const = default;
};

}  // namespace corvalla::platform::render::text
