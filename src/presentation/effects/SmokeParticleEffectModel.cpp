/*
 * Stores the requested position before it ticks, so a subscriber that reads it back during the
 * tick gets the new one.
 */
#include "presentation/effects/SmokeParticleEffectModel.h"

#include "platform/rx/Disposable.h"

namespace corvalla::presentation::effects {

SmokeParticleEffectModel::SmokeParticleEffectModel() {
    // The action holds the observer, not this model.
    disposer_->Add(platform::rx::Disposable::Create(
        [observer = onShowParticles_.AsObserver()] { observer->OnCompleted(); }));
}

void SmokeParticleEffectModel::ShowAt(platform::core::Vector3 position) {
    position_ = position;
    onShowParticles_.OnNext(platform::rx::Unit{});
}

}  // namespace corvalla::presentation::effects
