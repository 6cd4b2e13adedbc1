#pragma once

#include <memory>

#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiElement.h"

namespace corvalla::shell::loading {

// A row of dots that swell one after another, for ever: the loading screen's sign of life.
// It advances with the UI system's update, so it needs no tween of its own.
class LoadingDots final : public platform::ui::UiElement {
public:
    static constexpr int KDotCount = 3;
    static constexpr float KPeriodSeconds = 1.2f;  // one wave over all the dots

    // sprite: the dot's look (a plain colour without one).
    LoadingDots(const platform::render::Sprite* sprite, platform::core::Color color, float dotSize);

    // Seconds into the current wave, 0 to KPeriodSeconds.
    float Phase() const { return phase_; }
    const std::shared_ptr<platform::ui::Image>& Dot(int index) const;

protected:
    void OnUpdate(float deltaTime) override;

private:
    void Pose();

    std::shared_ptr<platform::ui::Image> dots_[KDotCount];
    float phase_ = 0.0f;
};

}  // namespace corvalla::shell::loading
