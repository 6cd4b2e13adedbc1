#pragma once

#include "foundation/lifetime/AbstractDisposableFeature.h"
#include "foundation/lifetime/IDisposer.h"
#include "platform/di/Dependencies.h"
#include "platform/rx/Subject.h"
#include "presentation/effects/ISmokeParticleEffectModifier.h"
#include "presentation/effects/ISmokeParticleEffectProvider.h"

namespace corvalla::presentation::effects {

// The game scene's one smoke puff: the place it was last asked for and a tick per request. The
// stream ends with the model's bag.
class SmokeParticleEffectModel final : public foundation::lifetime::AbstractDisposableFeature,
                                       public ISmokeParticleEffectModifier,
                                       public ISmokeParticleEffectProvider {
public:
    using Interfaces = platform::di::Interfaces<ISmokeParticleEffectModifier, ISmokeParticleEffectProvider>;
    using Dependencies = platform::di::Deps<>;
    using PostInject = platform::di::Deps<foundation::lifetime::IDisposer>;
    SmokeParticleEffectModel();

    void ShowAt(platform::core::Vector3 position) override;
    platform::core::Vector3 Position() const override { return position_; }
    platform::rx::Observable<platform::rx::Unit> OnShowParticles() const override {
        return onShowParticles_.AsObservable();
    }

private:
    platform::core::Vector3 position_{};
    platform::rx::Subject<platform::rx::Unit> onShowParticles_;
};

}  // namespace corvalla::presentation::effects
