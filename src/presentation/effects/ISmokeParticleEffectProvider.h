#pragma once

#include "platform/core/Vector.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"

namespace corvalla::presentation::effects {

// Where the smoke puff was last asked for, and a tick each time it is to play.
class ISmokeParticleEffectProvider {
public:
    virtual ~ISmokeParticleEffectProvider() = default;
    virtual platform::core::Vector3 Position() const = 0;
    virtual platform::rx::Observable<platform::rx::Unit> OnShowParticles() const = 0;
};

}  // namespace corvalla::presentation::effects
