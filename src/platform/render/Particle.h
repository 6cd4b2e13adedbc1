#pragma once

#include "platform/core/Vector.h"

namespace corvalla::platform::render {

// One living particle of an emitter, in world space.
struct Particle {
    core::Vector2 position;
    core::Vector2 velocity;
    float age = 0.0f;       // seconds since it was emitted
    float lifetime = 1.0f;  // seconds it lives
    float startSize = 0.5f;
    float rotation = 0.0f;  // degrees
    float angularVelocity = 0.0f;

    float NormalizedAge() const { return lifetime > 0.0f ? age / lifetime : 1.0f; }
    bool operator==(const Particle&) const = default;
};

}  // namespace corvalla::platform::render
