/*
 * Plays a rising, fading text on one world canvas. PlayAnimation stops any running sequence,
 * places the canvas and starts a rise tween joined with a delayed fade. A non-null sequence_ means
 * a text is playing, so both completion and Stop clear it.
 */
#include "presentation/ui_kit/views/FloatingTextView.h"

#include <cmath>

#include "foundation/extensions/ColorExtensions.h"
#include "platform/core/Errors.h"

namespace corvalla::presentation::ui_kit::views {

using foundation::extensions::ColorExtensions;

FloatingTextView::FloatingTextView(std::shared_ptr<platform::ui::Canvas> canvas, std::shared_ptr<platform::ui::Label> text,
                                   std::shared_ptr<platform::tween::TweenRunner> tweens,
                                   std::shared_ptr<shell::services::random::IRandomNumberService> random,
                                   Settings settings)
    : canvas_(platform::core::RequireNotNull(std::move(canvas), "canvas")),
      text_(platform::core::RequireNotNull(std::move(text), "text")),
      tweens_(platform::core::RequireNotNull(std::move(tweens), "tweens")),
      random_(platform::core::RequireNotNull(std::move(random), "random")),
      settings_(settings) {
    // Alpha 0 keeps the label invisible until the first play sets its colour.
    text_->SetColor(ColorExtensions::WithAlpha(text_->GetColor(), 0.0f));
}

FloatingTextView::~FloatingTextView() {
    Stop();
}

void FloatingTextView::PlayAnimation(const std::string& text, platform::core::Vector3 position, float spread,
                                     platform::core::Color textColor, float yOffset) {
    Stop();
    // A uniform point in the unit disc.
    float angle = random_->Range(0.0f, 6.2831853f);
    // The square root spreads points evenly over the area instead of crowding the centre: a draw
    // of 0.25 gives radius 0.5, and the inner half-radius disc holds a quarter of the area.
    float radius = std::sqrt(random_->Range(0.0f, 1.0f));
    float x = position.x + std::cos(angle) * radius * spread;
    float y = position.y + std::sin(angle) * radius * spread + yOffset;
    canvas_->SetWorldPosition({x, y});
    text_->SetColor(textColor);
    text_->SetText(text);

    std::weak_ptr<platform::ui::Canvas> weakCanvas = canvas_;
    std::weak_ptr<platform::ui::Label> weakText = text_;
    // With the default settings the rise lasts 2 + 1 = 3 seconds and covers 0.5 units.
    auto rise = tweens_->Value<float>(y, y + settings_.floatDistance, settings_.floatTime + settings_.fadeTime,
                                      [weakCanvas](float value) {
                                          if (auto canvas = weakCanvas.lock()) {
                                              canvas->SetWorldPosition({canvas->WorldPosition().x, value});
                                          }
                                      });
    rise->SetEase(platform::tween::Ease::OutQuad);
    // The fade starts from the given colour's own alpha, so a translucent text does not jump to
    // opaque.
    auto fade = tweens_->Value<float>(textColor.a, 0.0f, settings_.fadeTime, [weakText](float alpha) {
        if (auto label = weakText.lock()) {
            label->SetColor(ColorExtensions::WithAlpha(label->GetColor(), alpha));
        }
    });
    // Delaying by the float time makes the fade end together with the rise.
    fade->SetDelay(settings_.floatTime);
    sequence_ = tweens_->CreateSequence();
    sequence_->Append(rise);
    sequence_->Join(fade);
    sequence_->OnComplete([this] { sequence_.reset(); });
}

void FloatingTextView::Stop() {
    if (sequence_ != nullptr) {
        // Emptying the member before the kill means IsPlaying is already false while Kill runs.
        auto running = std::move(sequence_);
        running->Kill(false);
    }
}

}  // namespace corvalla::presentation::ui_kit::views
