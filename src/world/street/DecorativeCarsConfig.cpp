/*
 * Refuses unusable traffic settings at construction, with an error that names the field.
 */
#include "world/street/DecorativeCarsConfig.h"

#include <cmath>

#include "platform/core/Errors.h"

namespace corvalla::world::street {

namespace {

// NaN and infinity fail the finite test; zero and negative numbers fail the comparison.
void RequirePositive(float value, const char* name) {
    if (!std::isfinite(value) || !(value > 0.0f)) {
        throw platform::core::ArgumentOutOfRangeError(name, "must be a number above 0");
    }
}

}  // namespace

DecorativeCarsConfig::DecorativeCarsConfig(float minSpawnIntervalSeconds, float maxSpawnIntervalSeconds,
                                           float speed, std::vector<std::string> carSprites)
    : MinSpawnIntervalSeconds(minSpawnIntervalSeconds),
      MaxSpawnIntervalSeconds(maxSpawnIntervalSeconds),
      Speed(speed),
      CarSprites(std::move(carSprites)) {
    RequirePositive(MinSpawnIntervalSeconds, "MinSpawnIntervalSeconds");
    RequirePositive(MaxSpawnIntervalSeconds, "MaxSpawnIntervalSeconds");
    // Compared only once both bounds are known to be finite and positive. Equal bounds are
    // allowed: 3 and 3 pass, 5 and 2 throw.
    if (MinSpawnIntervalSeconds > MaxSpawnIntervalSeconds) {
        throw platform::core::ArgumentOutOfRangeError("MinSpawnIntervalSeconds",
                                                      "must not be above MaxSpawnIntervalSeconds");
    }
    RequirePositive(Speed, "Speed");
    // An empty name would turn into a bare "_left" or "_right" in SpriteFacing. An empty list
    // skips the loop and passes.
    for (const auto& sprite : CarSprites) {
        if (sprite.empty()) {
            throw platform::core::ArgumentOutOfRangeError("CarSprites", "a sprite name is empty");
        }
    }
}

}  // namespace corvalla::world::street
