#pragma once

#include "economy/components/UpgradeableComponentDictionary.h"
#include "platform/rx/IReadOnlyReactiveDictionary.h"
#include "platform/rx/IReadOnlyReactiveProperty.h"
#include "world/AreaInformationType.h"
#include "world/AreaType.h"

namespace corvalla::economy::components {

// The components of one area (a room with upgrades, or a dining table) and what they add up to.
class IAreaUpgradeableComponentsCollectionProvider {
public:
    virtual ~IAreaUpgradeableComponentsCollectionProvider() = default;

    virtual world::AreaType AreaType() const = 0;
    // Filled once when the area is built, in its savegame order; never changed afterwards.
    virtual const UpgradeableComponentDictionary& UpgradeableComponents() const = 0;
    // The area's effect lines for the management panel, rebuilt whenever an input changes.
    virtual const platform::rx::IReadOnlyReactiveDictionary<world::AreaInformationType, double>& AreaEffects()
        const = 0;
    // The sum of the components' levels over the data's total levels, 0 to 1.
    virtual const platform::rx::IReadOnlyReactiveProperty<double>& UpgradePercentage() const = 0;
};

}  // namespace corvalla::economy::components
