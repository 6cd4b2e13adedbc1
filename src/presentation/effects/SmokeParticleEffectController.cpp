/*
 * Turns each tick of the provider's stream into one move and one play of the view, starting only
 * once Initialize has subscribed.
 */
#include "presentation/effects/SmokeParticleEffectController.h"

namespace corvalla::presentation::effects {

SmokeParticleEffectController::SmokeParticleEffectController(
    std::shared_ptr<ISmokeParticleEffectView> smokeParticleEffectView,
    std::shared_ptr<ISmokeParticleEffectProvider> smokeParticleEffectProvider)
    : smokeParticleEffectView_(std::move(smokeParticleEffectView)),
      smokeParticleEffectProvider_(std::move(smokeParticleEffectProvider)) {}

void SmokeParticleEffectController::Initialize() {
    disposer_->Add(smokeParticleEffectProvider_->OnShowParticles().Subscribe([this](platform::rx::Unit) {
        // The tick carries no data, so the place is read back from the provider; z is dropped
        // because the view takes a plane point.
        const platform::core::Vector3 position = smokeParticleEffectProvider_->Position();
        smokeParticleEffectView_->SetPosition({position.x, position.y});
        smokeParticleEffectView_->Play();
    }));
}

}  // namespace corvalla::presentation::effects
