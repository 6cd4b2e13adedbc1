#pragma once

#include <functional>
#include <memory>

#include "platform/tween/Ease.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TweenRunner.h"

namespace corvalla::presentation::tutorials::views {

// The bounce of the tutorial's arrows: squeezed, the graphic rises slowly to its top while it
// widens back, falls fast to height 0 squeezing again, rises fast and falls fast once more, and
// starts over, for ever.
struct BounceSettings {
    float moveSlowDuration = 0.4f;
    float moveFastDuration = 0.2f;
    float scaleEndValueX = 0.8f;
    platform::tween::Ease ease = platform::tween::Ease::Linear;
};

struct BounceTarget {
    std::function<float()> height;
    std::function<void(float)> setHeight;
    std::function<float()> scaleX;
    std::function<void(float)> setScaleX;
};

// Built paused and kept alive for restarts; the owner kills it.
inline std::shared_ptr<platform::tween::Sequence> MakeBounceSequence(platform::tween::TweenRunner& tweens,
                                                                     const BounceSettings& settings,
                                                                     const BounceTarget& target, float top) {
    auto move = [&](float height, float duration) {
        auto tween = tweens.To<float>(target.height, target.setHeight, height, duration);
        tween->SetEase(platform::tween::Ease::Linear);
        return tween;
    };
    auto scale = [&](float scaleX, float duration) {
        auto tween = tweens.To<float>(target.scaleX, target.setScaleX, scaleX, duration);
        tween->SetEase(platform::tween::Ease::Linear);
        return tween;
    };
    auto sequence = tweens.CreateSequence();
    sequence->AppendCallback(
        [setScaleX = target.setScaleX, squeezed = settings.scaleEndValueX] { setScaleX(squeezed); });
    sequence->Append(move(top, settings.moveSlowDuration)).Join(scale(1.0f, settings.moveSlowDuration));
    sequence->Append(move(0.0f, settings.moveFastDuration))
        .Join(scale(settings.scaleEndValueX, settings.moveFastDuration));
    sequence->Append(move(top, settings.moveFastDuration)).Join(scale(1.0f, settings.moveFastDuration));
    sequence->Append(move(0.0f, settings.moveFastDuration))
        .Join(scale(settings.scaleEndValueX, settings.moveFastDuration));
    sequence->SetEase(settings.ease);
    sequence->SetLoops(-1, platform::tween::LoopType::Restart);
    sequence->SetAutoKill(false);
    sequence->Pause();
    return sequence;
}

}  // namespace corvalla::presentation::tutorials::views
