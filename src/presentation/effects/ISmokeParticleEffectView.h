#pragma once

#include "platform/core/Vector.h"

namespace corvalla::presentation::effects {

// The drawn smoke puff as its controller drives it.
class ISmokeParticleEffectView {
public:
    virtual ~ISmokeParticleEffectView() = default;
    // Moves the effect to a point of the world plane.
    virtual void SetPosition(platform::core::Vector2 position) = 0;
    // Plays the puff from its start; a puff still playing is cut and starts over.
    virtual void Play() = 0;
};

}  // namespace corvalla::presentation::effects
