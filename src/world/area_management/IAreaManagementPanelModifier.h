#pragma once

#include <utility>
#include <vector>

#include "foundation/extensions/Range.h"
#include "world/AreaInformationType.h"
#include "world/AreaType.h"

namespace corvalla::world::area_management {

class IAreaManagementPanelModifier {
public:
    using Effects = std::vector<std::pair<AreaInformationType, double>>;

    virtual ~IAreaManagementPanelModifier() = default;
    virtual void SetArea(world::AreaType areaType) = 0;
    virtual void SetHasStaff(bool hasStaff) = 0;
    virtual void SetShiftRangeMinutes(foundation::extensions::Range<float> range) = 0;
    // Replaces every effect line: cleared, then each entry added in the given order.
    virtual void SetAreaEffects(const Effects& effects) = 0;
    // Publishes also an unchanged value.
    virtual void SetIsOpen(bool isOpen) = 0;
};

}  // namespace corvalla::world::area_management
