#pragma once

#include "platform/core/Vector.h"

namespace corvalla::economy::game_time {

// The world's light, following the phase of the day. The first value of each is shown at once;
// a later one is eased towards, and a new value stops the easing under way and starts from where
// the light is.
class IGameTimePhaseView {
public:
    virtual ~IGameTimePhaseView() = default;
    virtual void SetLightIntensity(float intensity) = 0;
    virtual void SetLightColor(platform::core::Color color) = 0;
};

}  // namespace corvalla::economy::game_time
