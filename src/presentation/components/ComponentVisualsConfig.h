#pragma once

#include <string>
#include <vector>

#include "platform/core/Vector.h"
#include "world/AreaType.h"

namespace corvalla::presentation::components {

// The upgrades tab's looks (configuration supplied with the scene): the item colours and each
// component's icon.
class ComponentVisualsConfig {
public:
    struct ComponentSetting {
        int componentId = 0;
        std::string sprite;
    };
    struct AreaSetting {
        world::AreaType areaType{};
        std::vector<ComponentSetting> components;
    };
    struct Colors {
        platform::core::Color selectedBackground;
        platform::core::Color notSelectedOwnedBackground;
        platform::core::Color notSelectedNotOwnedBackground;
        platform::core::Color selectedIcon;
        platform::core::Color notSelectedOwnedIcon;
        platform::core::Color notSelectedNotOwnedIcon;
        platform::core::Color canUpgrade;
        platform::core::Color canNotUpgrade;
    };

    ComponentVisualsConfig(Colors colors, std::vector<AreaSetting> areas);

    // InvalidOperationError naming the area, or the id, that has no setting.
    const std::string& GetComponentSprite(world::AreaType areaType, int componentId) const;
    platform::core::Color GetBackgroundColor(bool isSelected, bool isUnlocked) const;
    platform::core::Color GetIconColor(bool isSelected, bool isUnlocked) const;
    platform::core::Color GetLevelBackgroundColor(bool canUpgrade) const;

    const std::vector<AreaSetting>& Areas() const { return areas_; }

private:
    Colors colors_;
    std::vector<AreaSetting> areas_;
};

}  // namespace corvalla::presentation::components
