#pragma once

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/SpriteAtlasRegistry.h"
#include "platform/render/text/FontLibrary.h"
#include "platform/render/text/RichTextElement.h"
#include "platform/render/text/TextLayout.h"
#include "platform/render/text/TextLayoutSettings.h"

namespace corvalla::platform::render::text {

// Lays out rich text in a box: word wrap, no-break spans, line metrics, alignment and inline
// sprites (as high as the line of their text size, as wide as their aspect gives).
//
// Lines wrap at spaces outside <nobr>; a word wider than the whole box is split between
// characters, a no-break span never is (it runs past the edge instead). Spaces where a line
// wraps are dropped; those at the end of a line do not count for alignment.
class TextLayouter {
public:
    explicit TextLayouter(std::shared_ptr<FontLibrary> fonts,
                          std::shared_ptr<const SpriteAtlasRegistry> sprites = nullptr);

    TextLayout Layout(std::string_view text, const TextLayoutSettings& settings);
    TextLayout Layout(const ParsedRichText& parsed, const TextLayoutSettings& settings);

    FontLibrary& Fonts() const { return *fonts_; }

private:
    const Sprite* FindSprite(const RichTextElement& element, const TextLayoutSettings& settings);

    std::shared_ptr<FontLibrary> fonts_;
    std::shared_ptr<const SpriteAtlasRegistry> sprites_;
    std::set<std::string> reportedMissingSprites_;
};

}  // namespace corvalla::platform::render::text
