#pragma once

#include <string>
#include <vector>

#include "platform/render/text/TextStyle.h"

namespace corvalla::platform::render::text {

enum class RichTextElementKind : int {
    Text = 0,
    Sprite = 1,
    LineBreak = 2,
};

// A piece of parsed rich text: characters of one style, an inline sprite, or a line break.
struct RichTextElement {
    RichTextElementKind kind = RichTextElementKind::Text;
    int style = 0;              // index into ParsedRichText::styles
    std::u32string text;        // Text only
    std::string spriteSheet;    // Sprite only; empty for the default inline sheet
    std::string spriteName;     // Sprite only
    bool spriteTinted = false;  // Sprite only: takes the text colour

    bool operator==(const RichTextElement&) const = default;
};

struct ParsedRichText {
    std::vector<TextStyle> styles;
    std::vector<RichTextElement> elements;
};

}  // namespace corvalla::platform::render::text
