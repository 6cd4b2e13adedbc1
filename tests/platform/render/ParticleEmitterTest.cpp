/*
 * Checks the particle simulation by its numbers, without a renderer. Each test builds settings,
 * creates an emitter with a fixed seed, calls Play() and then advances time with Update(). Fixed
 * seeds and chosen frame lengths make counts, ages and curve values predictable enough to compare
 * directly.
 */
#include <gtest/gtest.h>

#include "platform/render/ParticleEmitter.h"

namespace corvalla::platform::render {
namespace {

// Returns a copy of the particles, so a result can still be compared after the same emitter has
// been played again.
std::vector<Particle> PlayFrames(ParticleEmitter& emitter, const std::vector<float>& deltas) {
    emitter.Play();
    for (float delta : deltas) {
        emitter.Update(delta);
    }
    return emitter.Particles();
}

const std::vector<float> kFrames{0.016f, 0.016f, 0.05f, 0.016f, 0.1f, 0.016f};

TEST(ParticleEmitterTest, TheSameSeedGivesTheSameParticlesAndEveryPlayStartsOver) {
    for (const auto& settings : {ParticleEmitterSettings::Smoke(), ParticleEmitterSettings::Sparkles()}) {
        ParticleEmitter a(settings, 42);
        ParticleEmitter b(settings, 42);
        ParticleEmitter other(settings, 43);
        std::vector<Particle> first = PlayFrames(a, kFrames);
        // Without this check, two empty lists would compare equal and the test would prove
        // nothing.
        ASSERT_FALSE(first.empty());
        EXPECT_EQ(first, PlayFrames(b, kFrames));
        EXPECT_EQ(first, PlayFrames(a, kFrames));  // replayed
        EXPECT_NE(first, PlayFrames(other, kFrames));
    }
}

TEST(ParticleEmitterTest, EmitsAtItsRateForItsDurationThenDiesOut) {
    ParticleEmitterSettings settings;
    settings.emissionRate = 10.0f;
    settings.burstCount = 3;
    settings.duration = 1.0f;
    settings.lifetime = {0.5f, 0.5f};
    ParticleEmitter emitter(settings, 7);
    emitter.Play();
    EXPECT_EQ(emitter.Particles().size(), 3u);  // the burst
    emitter.Update(0.25f);                      // burst still alive, 2 emitted (at 0.1 s and 0.2 s)
    EXPECT_EQ(emitter.Particles().size(), 5u);
    emitter.Update(0.3f);  // the burst dies at 0.5 s; three more at 0.3, 0.4, 0.5
    EXPECT_EQ(emitter.Particles().size(), 5u);
    // Ten more steps bring the time to 1.55 s. Emission ends at 1.0 s and a particle lives 0.5 s,
    // so the last one is gone by about 1.5 s.
    for (int i = 0; i < 10; ++i) {
        emitter.Update(0.1f);
    }
    EXPECT_FALSE(emitter.IsEmitting());
    EXPECT_FALSE(emitter.IsAlive());
}

TEST(ParticleEmitterTest, ALongFrameAgesParticlesByWhenTheyWereDueAndRespectsTheCap) {
    ParticleEmitterSettings settings;
    settings.emissionRate = 4.0f;
    settings.duration = 10.0f;
    settings.lifetime = {10.0f, 10.0f};
    settings.velocityMin = settings.velocityMax = {1.0f, 0.0f};
    ParticleEmitter emitter(settings, 1);
    emitter.Play();
    emitter.Update(1.0f);
    ASSERT_EQ(emitter.Particles().size(), 4u);
    // Emitted at 0.25, 0.5, 0.75 and 1.0 s: oldest first, each moved for the time it lived.
    EXPECT_NEAR(emitter.Particles()[0].age, 0.75f, 1e-5f);
    EXPECT_NEAR(emitter.Particles()[0].position.x, 0.75f, 1e-5f);
    EXPECT_NEAR(emitter.Particles()[3].age, 0.0f, 1e-5f);

    settings.maxParticles = 5;
    // At this rate five billion particles fall due in the 5 s update, more than a 32-bit int can
    // count, yet the list must stop at the cap of 5.
    settings.emissionRate = 1e9f;
    ParticleEmitter flood(settings, 1);
    flood.Play();
    flood.Update(5.0f);
    EXPECT_EQ(flood.Particles().size(), 5u);
    flood.Update(std::nanf(""));  // ignored
    flood.Update(-1.0f);
    EXPECT_EQ(flood.Particles().size(), 5u);
}

TEST(ParticleEmitterTest, SizeAndAlphaFollowTheirCurvesOverLife) {
    ParticleEmitterSettings settings;
    settings.burstCount = 1;
    settings.emissionRate = 0.0f;
    settings.lifetime = {2.0f, 2.0f};
    settings.startSize = {1.0f, 1.0f};
    settings.sizeOverLife = ValueCurve::Linear(1.0f, 3.0f);
    settings.alphaOverLife = ValueCurve({{0.0f, 0.0f}, {0.5f, 1.0f}, {1.0f, 0.0f}});
    ParticleEmitter emitter(settings, 3);
    emitter.Play();
    emitter.Update(1.0f);  // half its life
    const Particle& p = emitter.Particles().at(0);
    EXPECT_FLOAT_EQ(emitter.SizeOf(p), 2.0f);
    EXPECT_FLOAT_EQ(emitter.ColorOf(p).a, 1.0f);
    // The age is now 1.5 of 2 s, or 0.75 of the life. That is halfway between the curve's points
    // at 0.5 and 1.0, so alpha is halfway from 1 to 0.
    emitter.Update(0.5f);
    EXPECT_FLOAT_EQ(emitter.ColorOf(emitter.Particles().at(0)).a, 0.5f);

    DrawList list;
    emitter.AppendTo(list, 3, 1);
    EXPECT_EQ(list.Count(), 1u);
}

}  // namespace
}  // namespace corvalla::platform::render
