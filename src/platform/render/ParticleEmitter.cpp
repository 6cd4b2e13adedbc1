/*
 * Simulates particles on the CPU and hands them to a DrawList. Play restarts the run, Update moves
 * and expires the living particles and then emits the new ones, and AppendTo turns the living ones
 * into draws without changing them. All random values come from one seeded generator, so the same
 * seed, settings, positions and time steps repeat the same effect.
 */
#include "platform/render/ParticleEmitter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace corvalla::platform::render {

ParticleEmitter::ParticleEmitter(ParticleEmitterSettings settings, std::uint64_t seed)
    : settings_(std::move(settings)), seed_(seed), random_(seed) {}

void ParticleEmitter::Play() {
    // Reseeding here makes a replay start from the same random values.
    random_ = ParticleRandom(seed_);
    particles_.clear();
    emitting_ = true;
    elapsed_ = 0.0f;
    emissionCredit_ = 0.0;
    for (int i = 0; i < settings_.burstCount; ++i) {
        Emit(0.0f);
    }
}

// Without clearing, the living particles play out, because Update moves them whether or not the
// emitter is emitting.
void ParticleEmitter::Stop(bool clearParticles) {
    emitting_ = false;
    if (clearParticles) {
        particles_.clear();
    }
}

void ParticleEmitter::Emit(float ageSeconds) {
    // A full emitter returns before drawing any random value, so a refused particle does not
    // advance the generator.
    if (static_cast<int>(particles_.size()) >= settings_.maxParticles) {
        return;
    }
    Particle particle;
    float angle = random_.Range(0.0f, 2.0f * std::numbers::pi_v<float>);
    // The square root spreads particles evenly over the disc's area. A draw of 0.25 gives half the
    // radius, and the inner half does hold a quarter of the area.
    float radius = settings_.spawnRadius * std::sqrt(random_.Next01());
    particle.position = position_ + core::Vector2{std::cos(angle) * radius, std::sin(angle) * radius};
    particle.velocity = {random_.Range(settings_.velocityMin.x, settings_.velocityMax.x),
                         random_.Range(settings_.velocityMin.y, settings_.velocityMax.y)};
    particle.lifetime = std::max(random_.Range(settings_.lifetime.min, settings_.lifetime.max), 0.0f);
    particle.startSize = random_.Range(settings_.startSize.min, settings_.startSize.max);
    particle.rotation = random_.Range(settings_.startRotation.min, settings_.startRotation.max);
    particle.angularVelocity = random_.Range(settings_.angularVelocity.min, settings_.angularVelocity.max);
    if (ageSeconds > 0.0f) {
        // Emitted part-way through the frame: catch up on the time it has already lived.
        particle.position +=
            particle.velocity * ageSeconds + settings_.acceleration * (0.5f * ageSeconds * ageSeconds);
        particle.velocity += settings_.acceleration * ageSeconds;
        particle.rotation += particle.angularVelocity * ageSeconds;
        particle.age = ageSeconds;
    }
    // Drops a particle that would have died before the frame's end, and one with a lifetime of 0.
    if (particle.age < particle.lifetime) {
        particles_.push_back(particle);
    }
}

void ParticleEmitter::EmitForInterval(float deltaSeconds) {
    float emitSeconds = deltaSeconds;
    if (!settings_.looping) {
        // Only the time left in the run emits. With a duration of 1, 0.9 elapsed and a step of
        // 0.25, that is 0.1 seconds; the other 0.15 are added to the new particles' ages below.
        emitSeconds = std::clamp(settings_.duration - elapsed_, 0.0f, deltaSeconds);
    }
    elapsed_ += deltaSeconds;
    float rate = std::max(settings_.emissionRate, 0.0f);
    if (rate > 0.0f && emitSeconds > 0.0f) {
        emissionCredit_ += static_cast<double>(rate) * emitSeconds;
        double whole = std::floor(emissionCredit_);
        // After a long frame only the newest particles can still be alive.
        auto count =
            static_cast<long long>(std::min(whole, static_cast<double>(std::max(settings_.maxParticles, 0))));
        // The j-th particle of this frame was due when the credit reached j, (credit - j) / rate
        // seconds before the end of the emitting part of the frame. Oldest first.
        for (long long i = 0; i < count; ++i) {
            double j = whole - static_cast<double>(count) + 1.0 + static_cast<double>(i);
            // With a credit of 2.5 at 10 per second, j = 1 is 0.15 seconds old and j = 2 is 0.05.
            // If maxParticles is 1, only j = 2 is made.
            Emit(static_cast<float>((emissionCredit_ - j) / rate) + (deltaSeconds - emitSeconds));
        }
        // Keeps the fraction, 0.5 in that case, for the next frame. Particles skipped by the limit
        // are paid for too, so they are not made up later.
        emissionCredit_ -= whole;
    }
    if (!settings_.looping && elapsed_ >= settings_.duration) {
        emitting_ = false;
    }
}

void ParticleEmitter::Update(float deltaSeconds) {
    // Written as a negation so that NaN is rejected along with zero and negative steps.
    if (!(deltaSeconds > 0.0f) || !std::isfinite(deltaSeconds)) {
        return;
    }
    for (Particle& particle : particles_) {
        particle.age += deltaSeconds;
        particle.velocity += settings_.acceleration * deltaSeconds;
        particle.position += particle.velocity * deltaSeconds;
        particle.rotation += particle.angularVelocity * deltaSeconds;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
    // Emission comes after the ageing loop, because new particles already carry their age at the
    // frame's end and would otherwise be aged twice.
    if (emitting_) {
        EmitForInterval(deltaSeconds);
    }
}

float ParticleEmitter::SizeOf(const Particle& particle) const {
    return particle.startSize * settings_.sizeOverLife.Evaluate(particle.NormalizedAge());
}

core::Color ParticleEmitter::ColorOf(const Particle& particle) const {
    float t = particle.NormalizedAge();
    core::Color color = core::Color::Lerp(settings_.startColor, settings_.endColor, t);
    color.a *= settings_.alphaOverLife.Evaluate(t);
    return color;
}

// Particles share the emitter's y as their sort key, so the whole effect sorts as one object and
// its particles keep their order of emission.
void ParticleEmitter::AppendTo(DrawList& drawList, int sortingLayer, int order) const {
    for (const Particle& particle : particles_) {
        float size = SizeOf(particle);
        if (!(size > 0.0f)) {
            continue;
        }
        if (sprite_ == nullptr) {
            RectF square{particle.position.x - size * 0.5f, particle.position.y - size * 0.5f, size, size};
            drawList.AddRect(square, ColorOf(particle), settings_.blend, {sortingLayer, order, position_.y});
            continue;
        }
        SpriteDraw draw;
        draw.sprite = sprite_;
        draw.position = particle.position;
        draw.rotation = particle.rotation;
        float spriteHeight = std::max(sprite_->Size().y, 1e-6f);
        // Size means height in world units, with the width following the sprite's shape: size 0.5
        // on a sprite 2 high gives a scale of 0.25. The lower bound above avoids dividing by zero.
        draw.scale = {size / spriteHeight, size / spriteHeight};
        draw.tint = ColorOf(particle);
        draw.blend = settings_.blend;
        draw.sortingLayer = sortingLayer;
        draw.order = order;
        draw.sortingY = position_.y;
        drawList.AddSprite(draw);
    }
}

}  // namespace corvalla::platform::render
