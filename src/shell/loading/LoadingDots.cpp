/*
 * Lays out a row of dots and animates their scale from one shared phase. OnUpdate advances phase_
 * and calls Pose, which works out each scale afresh from that phase, so no dot carries state of
 * its own.
 */
#include "shell/loading/LoadingDots.h"

#include <cmath>
#include <numbers>

#include "platform/core/Errors.h"

namespace corvalla::shell::loading {
namespace {

constexpr float KRestScale = 0.6f;
constexpr float KSpacing = 1.9f;  // dot sizes from one centre to the next

}  // namespace

LoadingDots::LoadingDots(const platform::render::Sprite* sprite, platform::core::Color color, float dotSize)
    : UiElement("LoadingDots") {
    // The width covers the gaps plus one whole dot: three dots of size 44 take 44 * (1.9 * 2 + 1)
    // = 211.2.
    SetSizeDelta({dotSize * (KSpacing * (KDotCount - 1) + 1.0f), dotSize});
    for (int i = 0; i < KDotCount; ++i) {
        auto dot = CreateChild<platform::ui::Image>("Dot" + std::to_string(i));
        dot->SetSprite(sprite);
        dot->SetColor(color);
        dot->SetPreserveAspect(true);
        dot->SetRaycastTarget(false);
        dot->SetTransform(platform::ui::RectTransform::At({0.0f, 0.5f}, {dotSize, dotSize},
                                                         {dotSize * KSpacing * static_cast<float>(i), 0.0f}));
        dots_[i] = dot;
    }
    // Gives the dots their rest scale of 0.6 before the first update.
    Pose();
}

const std::shared_ptr<platform::ui::Image>& LoadingDots::Dot(int index) const {
    if (index < 0 || index >= KDotCount) {
        throw platform::core::ArgumentOutOfRangeError("index", "a dot of the row");
    }
    return dots_[index];
}

void LoadingDots::OnUpdate(float deltaTime) {
    // A NaN or infinite step would turn phase_ into NaN, and fmod would keep it so.
    if (!std::isfinite(deltaTime) || deltaTime <= 0.0f) {
        return;
    }
    phase_ = std::fmod(phase_ + deltaTime, KPeriodSeconds);
    Pose();
}

void LoadingDots::Pose() {
    for (int i = 0; i < KDotCount; ++i) {
        // Each dot swells through half a sine, a third of a wave after the one before it.
        float t = phase_ / KPeriodSeconds - static_cast<float>(i) / (KDotCount + 1);
        // Wraps negative values into 0 to 1: at phase 0, dot 1 has -0.25, which becomes 0.75 and
        // lies in the resting half.
        t -= std::floor(t);
        float swell = t < 0.5f ? std::sin(t * 2.0f * std::numbers::pi_v<float>) : 0.0f;
        float scale = KRestScale + (1.0f - KRestScale) * swell;
        dots_[i]->SetLocalScale({scale, scale});
    }
}

}  // namespace corvalla::shell::loading
