#pragma once

#include "platform/core/Vector.h"
#include "platform/render/BlendMode.h"
#include "platform/render/ValueCurve.h"

namespace corvalla::platform::render {

struct FloatRange {
    float min = 0.0f;
    float max = 0.0f;
};

// The look of a particle effect. Random values are drawn uniformly from their ranges.
struct ParticleEmitterSettings {
    float emissionRate = 10.0f;  // particles per second while emitting
    int burstCount = 0;          // emitted at once when the effect is played
    float duration = 1.0f;       // seconds of emission per play
    bool looping = false;        // emit again and again
    FloatRange lifetime{1.0f, 1.0f};
    core::Vector2 velocityMin;  // world units per second, drawn per axis
    core::Vector2 velocityMax;
    core::Vector2 acceleration;        // gravity (y < 0) or buoyancy (y > 0)
    float spawnRadius = 0.0f;          // particles start within this circle around the emitter
    FloatRange startSize{0.5f, 0.5f};  // world units (the particle's height)
    FloatRange startRotation;          // degrees
    FloatRange angularVelocity;        // degrees per second
    ValueCurve sizeOverLife{1.0f};     // multiplies the start size
    ValueCurve alphaOverLife{1.0f};
    core::Color startColor = core::Color::White();
    core::Color endColor = core::Color::White();
    int maxParticles = 200;
    BlendMode blend = BlendMode::Alpha;

    // A soft grey puff that rises, grows and fades: the level-up smoke.
    static ParticleEmitterSettings Smoke();
    // Small bright sparks that fall and fade, drawn additively.
    static ParticleEmitterSettings Sparkles();
};

}  // namespace corvalla::platform::render
