/*
 * The setters mark the layout as out of date only when the new value differs, and Layout()
 * rebuilds it on the next request, so several changes in a row cost one layout. Draw() goes
 * through Layout() as well.
 */
#include "platform/render/text/RichTextBlock.h"

#include "platform/core/Errors.h"

namespace corvalla::platform::render::text {

RichTextBlock::RichTextBlock(std::shared_ptr<TextLayouter> layouter) : layouter_(std::move(layouter)) {
    if (layouter_ == nullptr) {
        throw core::ArgumentNullError("layouter");
    }
}

void RichTextBlock::SetText(std::string_view text) {
    if (text != text_) {
        text_ = text;
        dirty_ = true;
    }
}

void RichTextBlock::SetSettings(const TextLayoutSettings& settings) {
    if (!(settings == settings_)) {
        settings_ = settings;
        dirty_ = true;
    }
}

const TextLayout& RichTextBlock::Layout() {
    if (dirty_) {
        layout_ = layouter_->Layout(text_, settings_);
        // Cleared only after the layouter has returned, so an exception leaves the rebuild due.
        dirty_ = false;
    }
    return layout_;
}

void RichTextBlock::Draw(TextRenderer& renderer, core::Vector2 origin, const TextDrawOptions& options) {
    renderer.Draw(Layout(), origin, options);
}

}  // namespace corvalla::platform::render::text
