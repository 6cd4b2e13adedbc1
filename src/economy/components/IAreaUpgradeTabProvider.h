#pragma once

#include <memory>

#include "economy/components/UpgradeableComponentBundle.h"
#include "platform/rx/IReadOnlyReactiveProperty.h"

namespace corvalla::economy::components {

// The upgrades tab of the area management panel, as the world reads it.
class IAreaUpgradeTabProvider {
public:
    virtual ~IAreaUpgradeTabProvider() = default;
    // The component the player has selected in the tab; null while none is. Published on every
    // selection, also of the same component again.
    virtual const platform::rx::IReadOnlyReactiveProperty<std::shared_ptr<UpgradeableComponentBundle>>&
    CurrentSelectedComponent() const = 0;
};

}  // namespace corvalla::economy::components
