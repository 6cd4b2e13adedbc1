/*
 * Maps a component's level to the sprite it shows. FromLooks spreads a number of drawn looks over
 * the levels and builds the table; ForLevel searches that table and throws when the level is
 * absent.
 */
#include "economy/components/ComponentLevelLooks.h"

#include <algorithm>

#include "platform/core/Errors.h"

namespace corvalla::economy::components {

ComponentLevelLooks::ComponentLevelLooks(std::vector<ComponentLevelSetting> settings)
    : settings_(std::move(settings)) {}

// The reference points into this object's own table, so it must not outlive the object.
const ComponentIconSetting& ComponentLevelLooks::ForLevel(int level) const {
    for (const auto& setting : settings_) {
        if (setting.Level == level) {
            return setting.Icon;
        }
    }
    throw platform::core::InvalidOperationError("A component sprite has no look for level " +
                                                std::to_string(level));
}

ComponentLevelLooks ComponentLevelLooks::FromLooks(const std::string& spriteBase, int looks, int maxLevel) {
    if (looks < 1) {
        throw platform::core::ArgumentOutOfRangeError("looks", "a piece needs at least one look");
    }
    if (maxLevel < 1) {
        throw platform::core::ArgumentOutOfRangeError("maxLevel", "a component reaches at least level 1");
    }
    std::vector<ComponentLevelSetting> settings;
    settings.push_back({0, {"", false}});
    for (int level = 1; level <= maxLevel; ++level) {
        // Integer division rounded up. With 3 looks and 5 levels, levels 1 to 5 show looks 1, 2,
        // 2, 3, 3; with 5 looks and 2 levels they show 3 and 5.
        const int look = std::max(1, (level * looks + maxLevel - 1) / maxLevel);
        settings.push_back({level, {spriteBase + "_" + std::to_string(look), true}});
    }
    return ComponentLevelLooks(std::move(settings));
}

}  // namespace corvalla::economy::components
