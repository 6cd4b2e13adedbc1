#pragma once

#include <string>

namespace corvalla::world::street {

class IDecorativeCarModifier {
public:
    virtual ~IDecorativeCarModifier() = default;
    // Sets the sprite, marks the car active and publishes OnSpawn.
    virtual void Spawn(const std::string& carSprite) = 0;
    // Marks the car free for the next spawn on its lane (publishes nothing).
    virtual void Despawn() = 0;
};

}  // namespace corvalla::world::street
