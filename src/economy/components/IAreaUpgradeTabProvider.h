#pragma once

#include <memory>
#include <vector>

#include "economy/components/UpgradeableComponentBundle.h"
#include "platform/rx/IReadOnlyReactiveProperty.h"

namespace corvalla::economy::components {

// The upgrades tab of the area management panel: the listed area's components and the selection.
class IAreaUpgradeTabProvider {
public:
    using BundleList = std::vector<std::shared_ptr<UpgradeableComponentBundle>>;

    virtual ~IAreaUpgradeTabProvider() = default;
    // The component the player has selected in the tab; null while none is. Published on every
    // selection, also of the same component again.
    virtual const platform::rx::IReadOnlyReactiveProperty<std::shared_ptr<UpgradeableComponentBundle>>&
    CurrentSelectedComponent() const = 0;
    // The listed area's components in its order; empty until an area is listed. A new list on
    // every listing.
    virtual const platform::rx::IReadOnlyReactiveProperty<BundleList>& CurrentUpgradeableComponents() const = 0;
    // The listed area's upgrade progress, 0 to 1.
    virtual const platform::rx::IReadOnlyReactiveProperty<double>& UpgradePercentage() const = 0;
};

}  // namespace corvalla::economy::components
