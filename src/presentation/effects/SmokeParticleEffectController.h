#pragma once

#include <memory>

#include "foundation/lifetime/AbstractDisposableFeature.h"
#include "foundation/lifetime/IDisposer.h"
#include "platform/di/Dependencies.h"
#include "platform/di/Hooks.h"
#include "presentation/effects/ISmokeParticleEffectProvider.h"
#include "presentation/effects/ISmokeParticleEffectView.h"

namespace corvalla::presentation::effects {

// Plays the smoke puff wherever it is asked for: each request moves the view to the requested
// point (on the world plane) and plays it from the start.
class SmokeParticleEffectController final : public foundation::lifetime::AbstractDisposableFeature,
                                            public platform::di::IInitializable {
public:
    using Interfaces = platform::di::Interfaces<>;
    using Dependencies = platform::di::Deps<ISmokeParticleEffectView, ISmokeParticleEffectProvider>;
    using PostInject = platform::di::Deps<foundation::lifetime::IDisposer>;
    SmokeParticleEffectController(std::shared_ptr<ISmokeParticleEffectView> smokeParticleEffectView,
                                  std::shared_ptr<ISmokeParticleEffectProvider> smokeParticleEffectProvider);

    void Initialize() override;

private:
    std::shared_ptr<ISmokeParticleEffectView> smokeParticleEffectView_;
    std::shared_ptr<ISmokeParticleEffectProvider> smokeParticleEffectProvider_;
};

}  // namespace corvalla::presentation::effects
