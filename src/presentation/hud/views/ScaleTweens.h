/*
 * Holds the scale tween shared by HUD views that grow and shrink their elements.
 */
#pragma once

#include <memory>

#include "platform/tween/TweenRunner.h"
#include "platform/ui/UiElement.h"

namespace corvalla::presentation::hud::views {

// A tween of an element's uniform local scale that stops touching the element once it is gone.
inline std::shared_ptr<platform::tween::ValueTween<float>> ScaleTo(platform::tween::TweenRunner& tweens,
                                                                   const std::shared_ptr<platform::ui::UiElement>& element,
                                                                   float scale, float seconds) {
    // Both lambdas hold the element weakly, so a running tween does not prolong its life.
    std::weak_ptr<platform::ui::UiElement> weak = element;
    return tweens.To<float>(
        [weak] {
            // The scale is uniform, so x stands for both axes; an element that is gone reads as 0.
            auto target = weak.lock();
            return target != nullptr ? target->LocalScale().x : 0.0f;
        },
        [weak](float value) {
            // An element can be destroyed while someone still holds a pointer to it, so both are
            // checked.
            if (auto target = weak.lock(); target != nullptr && !target->IsDestroyed()) {
                target->SetLocalScale({value, value});
            }
        },
        scale, seconds);
}

}  // namespace corvalla::presentation::hud::views
