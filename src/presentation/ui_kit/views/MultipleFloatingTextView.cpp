/*
 * Shares texts out among a fixed set of floating text views in turn, so a new text interrupts an
 * earlier one only when the turn returns to its view.
 */
#include "presentation/ui_kit/views/MultipleFloatingTextView.h"

#include "platform/core/Errors.h"

namespace corvalla::presentation::ui_kit::views {

MultipleFloatingTextView::MultipleFloatingTextView(std::vector<std::shared_ptr<FloatingTextView>> textViews,
                                                   Settings settings)
    : textViews_(std::move(textViews)), settings_(settings) {
    // An empty list would make the modulo below divide by zero.
    if (textViews_.empty()) {
        throw platform::core::ArgumentOutOfRangeError("textViews", "Needs at least one floating text view");
    }
    for (const auto& view : textViews_) {
        platform::core::RequireNotNull(view, "textViews");
    }
}

void MultipleFloatingTextView::PlayFloatingTextAnimation(const std::string& text, platform::core::Vector3 position) {
    nextViewIndex_ = (nextViewIndex_ + 1) % static_cast<int>(textViews_.size());
    // The raise grows with the index: with yOffset 0.5, view 0 gets none and view 2 gets 1.0.
    textViews_[static_cast<std::size_t>(nextViewIndex_)]->PlayAnimation(
        text, position, settings_.spread, settings_.color, settings_.yOffset * static_cast<float>(nextViewIndex_));
}

}  // namespace corvalla::presentation::ui_kit::views
