#pragma once

#include <memory>

#include "platform/engine/SceneObject.h"
#include "world/area_management/IOpenAreaManagementPanelView.h"

namespace corvalla::presentation::area_management {

// Gives an area's in-world open-panel button a tappable look that follows its object.
class IOpenAreaManagementPanelButtonFactory {
public:
    virtual ~IOpenAreaManagementPanelButtonFactory() = default;
    // The button as the panel's opener uses it: taps of the drawn button and of the in-world one,
    // shown and hidden together.
    virtual std::shared_ptr<world::area_management::IOpenAreaManagementPanelView> Create(
        std::shared_ptr<platform::engine::SceneObject> buttonObject,
        std::shared_ptr<world::area_management::IOpenAreaManagementPanelView> inWorld) = 0;
};

}  // namespace corvalla::presentation::area_management
