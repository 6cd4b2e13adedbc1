#pragma once

#include "platform/rx/IReadOnlyReactiveProperty.h"
#include "world/AreaType.h"

namespace corvalla::world::area_management {

// The area management panel, as the world reads it: the area it shows and whether it is open.
class IAreaManagementPanelProvider {
public:
    virtual ~IAreaManagementPanelProvider() = default;
    virtual const platform::rx::IReadOnlyReactiveProperty<world::AreaType>& AreaType() const = 0;
    // Published on every open and close, also when unchanged.
    virtual const platform::rx::IReadOnlyReactiveProperty<bool>& IsOpen() const = 0;
};

}  // namespace corvalla::world::area_management
