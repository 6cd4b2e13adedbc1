#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/render/text/TextLayout.h"
#include "platform/render/text/TextLayoutSettings.h"
#include "platform/render/text/TextLayouter.h"
#include "platform/render/text/TextRenderer.h"

namespace corvalla::platform::render::text {

// A text with its layout settings that lays itself out again only when one of them changed:
// the building block of labels.
class RichTextBlock {
public:
    explicit RichTextBlock(std::shared_ptr<TextLayouter> layouter);

    void SetText(std::string_view text);
    const std::string& Text() const { return text_; }
    void SetSettings(const TextLayoutSettings& settings);
    const TextLayoutSettings& Settings() const { return settings_; }

    const TextLayout& Layout();
    // In the box's pixels (top-left origin, y down).
    std::optional<std::string> LinkAt(core::Vector2 point) { return Layout().LinkAt(point); }
    void Draw(TextRenderer& renderer, core::Vector2 origin, const TextDrawOptions& options = {});

private:
    std::shared_ptr<TextLayouter> layouter_;
    std::string text_;
    TextLayoutSettings settings_;
    TextLayout layout_;
    bool dirty_ = true;
};

}  // namespace corvalla::platform::render::text
