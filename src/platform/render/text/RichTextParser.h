#pragma once

#include <string_view>

#include "platform/render/text/RichTextElement.h"
#include "platform/render/text/TextStyle.h"

namespace corvalla::platform::render::text {

// Turns tagged UTF-8 text into styled elements. Tags (names case-insensitive, values quoted or
// not):
//   <color=#RRGGBB|#RRGGBBAA|#RGB|#RGBA|name> </color>   also the short form <#RRGGBB>
//   <size=24> <size=24px> <size=150%> <size=1.5em> <size=+4> <size=-4> </size>
//       (% and em are of the base size, + and - change the current size)
//   <b> <i> <u> <s> <nobr>, each with its closing tag
//   <voffset=6> (px, em or % of the current size, upward) </voffset>
//   <link="id"> </link>
//   <sprite="Sheet" name="Icon">, <sprite name="Icon"> (the default inline sheet), tint=1 to
//       colour the sprite like the text
//   <br> a line break; <noparse>...</noparse> text taken as written
// Each kind of tag keeps its own stack, so closings may come in any order
// ("<color=blue><u>x</color></u>" is fine). An unknown tag, or a known one with a value it
// cannot read, stays in the text as written; a closing tag with nothing open is dropped.
// "\n" breaks the line; "\r" is ignored.
class RichTextParser {
public:
    // richText false takes the whole text literally (line breaks still apply).
    static ParsedRichText Parse(std::string_view text, const TextStyle& base, bool richText = true);
};

}  // namespace corvalla::platform::render::text
