#pragma once

#include "platform/core/Vector.h"

namespace corvalla::presentation::effects {

// Replays the game scene's one smoke puff at a world position (a component that levelled up).
class ISmokeParticleEffectModifier {
public:
    virtual ~ISmokeParticleEffectModifier() = default;
    virtual void ShowAt(platform::core::Vector3 position) = 0;
};

}  // namespace corvalla::presentation::effects
