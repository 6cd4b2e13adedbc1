#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Vector.h"
#include "presentation/ui_kit/views/FloatingTextView.h"

namespace corvalla::presentation::ui_kit::views {

// A ring of floating texts played in turn, each raised a little more than the one before, so
// texts that follow each other quickly do not overlap.
class MultipleFloatingTextView final {
public:
    struct Settings {
        float spread = 0.5f;
        float yOffset = 0.5f;
        platform::core::Color color = platform::core::Color::White();
    };

    MultipleFloatingTextView(std::vector<std::shared_ptr<FloatingTextView>> textViews, Settings settings);

    // Plays on the next view of the ring (the first call on the second view).
    void PlayFloatingTextAnimation(const std::string& text, platform::core::Vector3 position);
    int NextViewIndex() const { return nextViewIndex_; }

private:
    std::vector<std::shared_ptr<FloatingTextView>> textViews_;
    Settings settings_;
    int nextViewIndex_ = 0;
};

}  // namespace corvalla::presentation::ui_kit::views
