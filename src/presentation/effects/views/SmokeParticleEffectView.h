#pragma once

#include <cstdint>
#include <memory>

#include "foundation/timing/IApplicationTime.h"
#include "platform/engine/Component.h"
#include "platform/render/IWorldDrawable.h"
#include "platform/render/ParticleEmitter.h"
#include "platform/render/Sprite.h"
#include "platform/rx/IDisposable.h"
#include "platform/rx/IFrameSource.h"
#include "presentation/effects/ISmokeParticleEffectView.h"

namespace corvalla::presentation::effects::views {

// The smoke puff in the world: a particle effect at its object's place, moved on the scaled
// clock (so it stands still while the game is paused), drawn with the furniture and people
// above everything on their layer, and darkened by the clock's light like them.
class SmokeParticleEffectView final : public platform::engine::Component,
                                      public platform::render::IWorldDrawable,
                                      public ISmokeParticleEffectView {
public:
    static constexpr int KSortingLayer = 1;
    static constexpr int KOrder = 100;
    static constexpr std::uint64_t KSeed = 0x5E0CE;

    // sprite: each particle's art; without one particles are soft squares.
    SmokeParticleEffectView(std::shared_ptr<platform::rx::IFrameSource> frames,
                            std::shared_ptr<foundation::timing::IApplicationTime> time,
                            const platform::render::Sprite* sprite,
                            platform::render::ParticleEmitterSettings settings =
                                platform::render::ParticleEmitterSettings::Smoke());
    ~SmokeParticleEffectView() override;

    // Moves the view's object to (x, y, 0) in the world.
    void SetPosition(platform::core::Vector2 position) override;
    void Play() override;

    void AddDraws(platform::render::DrawList& drawList) const override;
    const platform::render::ParticleEmitter& Particles() const { return particles_; }

protected:
    void OnAttached() override;
    void OnDestroy() override;

private:
    void Advance();
    void FollowObject();

    std::shared_ptr<platform::rx::IFrameSource> frames_;
    std::shared_ptr<foundation::timing::IApplicationTime> time_;
    platform::render::ParticleEmitter particles_;
    platform::rx::DisposablePtr updates_;
};

}  // namespace corvalla::presentation::effects::views
