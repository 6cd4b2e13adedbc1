#pragma once

#include <string>
#include <vector>

namespace corvalla::world::street {

// The street's passing cars (configuration supplied with the scene). Each car design is a sprite
// name without its direction ("car/van"); a car shows "<design>_left" on a lane that runs to the
// left and "<design>_right" otherwise.
struct DecorativeCarsConfig {
    float MinSpawnIntervalSeconds = 0.0f;
    float MaxSpawnIntervalSeconds = 0.0f;
    // World units per second.
    float Speed = 0.0f;
    std::vector<std::string> CarSprites;

    // ArgumentOutOfRangeError naming the field: both interval bounds above 0, the minimum not above
    // the maximum, a speed above 0. An empty sprite list is allowed (no car drives).
    DecorativeCarsConfig(float minSpawnIntervalSeconds, float maxSpawnIntervalSeconds, float speed,
                         std::vector<std::string> carSprites);

    static std::string SpriteFacing(const std::string& design, bool drivesLeft) {
        return design + (drivesLeft ? "_left" : "_right");
    }
};

}  // namespace corvalla::world::street
