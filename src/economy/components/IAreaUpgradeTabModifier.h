#pragma once

#include <memory>

#include "economy/components/IAreaUpgradeableComponentsCollectionProvider.h"
#include "economy/components/UpgradeableComponentBundle.h"

namespace corvalla::economy::components {

class IAreaUpgradeTabModifier {
public:
    virtual ~IAreaUpgradeTabModifier() = default;
    // Publishes also when the same component is selected again.
    virtual void SetSelectedComponent(std::shared_ptr<UpgradeableComponentBundle> bundle) = 0;
    // Lists the area's components in the tab and forwards its effect lines to the panel.
    virtual void SetAvailableComponentsProvider(
        std::shared_ptr<IAreaUpgradeableComponentsCollectionProvider> collection) = 0;
    // Buys the selected component's next level; nothing while none is selected.
    virtual void UpgradeSelectedComponent() = 0;
};

}  // namespace corvalla::economy::components
