/*
 * Answers which icon and colours the upgrades tab shows, from settings stored at construction.
 * Icons come from a linear search by area and then by component id, while colours follow from
 * flags alone, with selection ranking above ownership.
 */
#include "presentation/components/ComponentVisualsConfig.h"

#include "foundation/extensions/EnumHelper.h"
#include "platform/core/Errors.h"

namespace corvalla::presentation::components {

ComponentVisualsConfig::ComponentVisualsConfig(Colors colors, std::vector<AreaSetting> areas)
    : colors_(colors), areas_(std::move(areas)) {}

// The result refers to a string inside areas_, so it must not be used after this object is gone.
const std::string& ComponentVisualsConfig::GetComponentSprite(world::AreaType areaType,
                                                              int componentId) const {
    for (const auto& area : areas_) {
        if (area.areaType != areaType) {
            continue;
        }
        for (const auto& component : area.components) {
            if (component.componentId == componentId) {
                return component.sprite;
            }
        }
        // The first entry for an area decides: if it lacks the id, the search ends here, and a
        // second entry for the same area is not consulted.
        throw platform::core::InvalidOperationError("no component setting found for id: " +
                                                    std::to_string(componentId));
    }
    throw platform::core::InvalidOperationError(
        "no area setting found for area: " +
        foundation::extensions::EnumHelper<world::AreaType>::Name(areaType));
}

platform::core::Color ComponentVisualsConfig::GetBackgroundColor(bool isSelected, bool isUnlocked) const {
    // A selected item ignores isUnlocked: true with false still gives selectedBackground.
    if (isSelected) {
        return colors_.selectedBackground;
    }
    return isUnlocked ? colors_.notSelectedOwnedBackground : colors_.notSelectedNotOwnedBackground;
}

platform::core::Color ComponentVisualsConfig::GetIconColor(bool isSelected, bool isUnlocked) const {
    if (isSelected) {
        return colors_.selectedIcon;
    }
    return isUnlocked ? colors_.notSelectedOwnedIcon : colors_.notSelectedNotOwnedIcon;
}

platform::core::Color ComponentVisualsConfig::GetLevelBackgroundColor(bool canUpgrade) const {
    return canUpgrade ? colors_.canUpgrade : colors_.canNotUpgrade;
}

}  // namespace corvalla::presentation::components
