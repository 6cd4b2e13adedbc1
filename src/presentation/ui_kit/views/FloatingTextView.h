#pragma once

#include <memory>
#include <string>

#include "platform/core/Vector.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TweenRunner.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Label.h"
#include "shell/services/random/IRandomNumberService.h"

namespace corvalla::presentation::ui_kit::views {

// A text that rises from a world point and fades: it floats for FloatTime, then fades out over
// FadeTime while still rising (FloatDistance units in all). A new text on the same view stops
// the running one where it is and starts from its own place. The view is a world canvas holding
// the label; the canvas is moved in world space.
class FloatingTextView final {
public:
    struct Settings {
        float floatTime = 2.0f;
        float fadeTime = 1.0f;
        float floatDistance = 0.5f;
    };

    FloatingTextView(std::shared_ptr<platform::ui::Canvas> canvas, std::shared_ptr<platform::ui::Label> text,
                     std::shared_ptr<platform::tween::TweenRunner> tweens,
                     std::shared_ptr<shell::services::random::IRandomNumberService> random, Settings settings);
    FloatingTextView(std::shared_ptr<platform::ui::Canvas> canvas, std::shared_ptr<platform::ui::Label> text,
                     std::shared_ptr<platform::tween::TweenRunner> tweens,
                     std::shared_ptr<shell::services::random::IRandomNumberService> random)
        : FloatingTextView(std::move(canvas), std::move(text), std::move(tweens), std::move(random), Settings{}) {}
    ~FloatingTextView();
    FloatingTextView(const FloatingTextView&) = delete;
    FloatingTextView& operator=(const FloatingTextView&) = delete;

    // Plays at position plus a random point within spread of it, raised by yOffset.
    void PlayAnimation(const std::string& text, platform::core::Vector3 position, float spread,
                       platform::core::Color textColor, float yOffset);
    bool IsPlaying() const { return sequence_ != nullptr; }
    const std::shared_ptr<platform::ui::Label>& Text() const { return text_; }
    const std::shared_ptr<platform::ui::Canvas>& View() const { return canvas_; }

private:
    void Stop();

    std::shared_ptr<platform::ui::Canvas> canvas_;
    std::shared_ptr<platform::ui::Label> text_;
    std::shared_ptr<platform::tween::TweenRunner> tweens_;
    std::shared_ptr<shell::services::random::IRandomNumberService> random_;
    Settings settings_;
    std::shared_ptr<platform::tween::Sequence> sequence_;
};

}  // namespace corvalla::presentation::ui_kit::views
