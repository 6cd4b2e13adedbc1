/*
 * Builds two ready-made particle looks by starting from the struct's defaults and overwriting the
 * fields that differ, so whatever a preset leaves out, such as looping, keeps its default. Each
 * call returns a fresh value, which the caller may adjust without affecting later calls.
 */
#include "platform/render/ParticleEmitterSettings.h"

namespace corvalla::platform::render {

ParticleEmitterSettings ParticleEmitterSettings::Smoke() {
    ParticleEmitterSettings smoke;
    smoke.emissionRate = 30.0f;
    // With 30 per second over 0.25 s, about 7 more follow this burst, so one play stays well below
    // the cap of 64.
    smoke.burstCount = 10;
    smoke.duration = 0.25f;
    smoke.lifetime = {0.8f, 1.4f};
    smoke.velocityMin = {-0.35f, 0.4f};
    smoke.velocityMax = {0.35f, 1.0f};
    smoke.acceleration = {0.0f, 0.25f};
    smoke.spawnRadius = 0.25f;
    smoke.startSize = {0.4f, 0.7f};
    smoke.startRotation = {0.0f, 360.0f};
    smoke.angularVelocity = {-40.0f, 40.0f};
    smoke.sizeOverLife = ValueCurve::Linear(0.6f, 1.7f);
    smoke.alphaOverLife = ValueCurve({{0.0f, 0.0f}, {0.15f, 0.85f}, {1.0f, 0.0f}});
    smoke.startColor = {0.92f, 0.92f, 0.92f, 1.0f};
    smoke.endColor = {0.65f, 0.65f, 0.68f, 1.0f};
    smoke.maxParticles = 64;
    smoke.blend = BlendMode::Alpha;
    return smoke;
}

ParticleEmitterSettings ParticleEmitterSettings::Sparkles() {
    ParticleEmitterSettings sparkles;
    sparkles.emissionRate = 24.0f;
    sparkles.burstCount = 6;
    sparkles.duration = 1.0f;
    sparkles.lifetime = {0.4f, 0.8f};
    sparkles.velocityMin = {-1.2f, -0.2f};
    sparkles.velocityMax = {1.2f, 1.6f};
    sparkles.acceleration = {0.0f, -2.0f};
    sparkles.spawnRadius = 0.15f;
    sparkles.startSize = {0.08f, 0.16f};
    // No startRotation is set, so sparkles begin at 0 degrees and only this spin, in either
    // direction, turns them apart.
    sparkles.angularVelocity = {-180.0f, 180.0f};
    sparkles.sizeOverLife = ValueCurve::Linear(1.0f, 0.2f);
    sparkles.alphaOverLife = ValueCurve({{0.0f, 1.0f}, {0.6f, 0.9f}, {1.0f, 0.0f}});
    sparkles.startColor = {1.0f, 0.9f, 0.45f, 1.0f};
    sparkles.endColor = {1.0f, 1.0f, 1.0f, 1.0f};
    sparkles.maxParticles = 96;
    sparkles.blend = BlendMode::Additive;
    return sparkles;
}

}  // namespace corvalla::platform::render
