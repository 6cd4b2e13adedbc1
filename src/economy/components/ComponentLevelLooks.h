#pragma once

#include <string>
#include <vector>

namespace corvalla::economy::components {

// What one sprite of a component shows at a level: a sprite (empty: keep the one shown before)
// and whether it is shown at all.
struct ComponentIconSetting {
    std::string Sprite;
    bool IsVisible = false;
};

struct ComponentLevelSetting {
    int Level = 0;
    ComponentIconSetting Icon;
};

// The looks of one sprite of a component, one setting per level its component can reach.
class ComponentLevelLooks {
public:
    explicit ComponentLevelLooks(std::vector<ComponentLevelSetting> settings);

    // The first setting of that level; InvalidOperationError for a level without one.
    const ComponentIconSetting& ForLevel(int level) const;
    const std::vector<ComponentLevelSetting>& Settings() const { return settings_; }

    // The art's rule for a piece drawn in `looks` looks ("<base>_1" ...): level 0 hides it, level L
    // of 1..maxLevel shows look max(1, ceil(L * looks / maxLevel)). ArgumentOutOfRangeError for
    // fewer than one look or a maximum level below 1.
    static ComponentLevelLooks FromLooks(const std::string& spriteBase, int looks, int maxLevel);

private:
    std::vector<ComponentLevelSetting> settings_;
};

}  // namespace corvalla::economy::components
