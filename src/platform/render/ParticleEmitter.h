#pragma once

#include <cstdint>
#include <vector>

#include "platform/render/DrawList.h"
#include "platform/render/Particle.h"
#include "platform/render/ParticleEmitterSettings.h"
#include "platform/render/ParticleRandom.h"
#include "platform/render/Sprite.h"

namespace corvalla::platform::render {

// A simple particle effect: emits at a rate (plus an optional burst) for its duration and moves
// each particle by its velocity and the acceleration. The random draws come from the seed only,
// so the same seed and the same sequence of Update calls always give the same particles, and
// every Play starts the same sequence again.
class ParticleEmitter {
public:
    ParticleEmitter(ParticleEmitterSettings settings, std::uint64_t seed);

    const ParticleEmitterSettings& Settings() const { return settings_; }
    // The art of each particle; without one particles are drawn as squares.
    void SetSprite(const Sprite* sprite) { sprite_ = sprite; }
    // New particles start here; those already emitted stay where they are.
    void SetPosition(core::Vector2 position) { position_ = position; }
    core::Vector2 Position() const { return position_; }

    // Clears the effect and plays it from the start.
    void Play();
    // Ends emission; living particles finish their lives unless cleared.
    void Stop(bool clearParticles = false);
    // Advances by a frame's delta; a negative or non-finite delta is ignored.
    void Update(float deltaSeconds);

    bool IsEmitting() const { return emitting_; }
    bool IsAlive() const { return emitting_ || !particles_.empty(); }
    const std::vector<Particle>& Particles() const { return particles_; }
    float SizeOf(const Particle& particle) const;
    core::Color ColorOf(const Particle& particle) const;

    // Adds one draw per particle; all of them sort at the emitter's y.
    void AppendTo(DrawList& drawList, int sortingLayer, int order) const;

private:
    void Emit(float ageSeconds);
    void EmitForInterval(float deltaSeconds);

    ParticleEmitterSettings settings_;
    std::uint64_t seed_;
    ParticleRandom random_;
    const Sprite* sprite_ = nullptr;
    core::Vector2 position_;
    std::vector<Particle> particles_;
    bool emitting_ = false;
    float elapsed_ = 0.0f;
    double emissionCredit_ = 0.0;
};

}  // namespace corvalla::platform::render
