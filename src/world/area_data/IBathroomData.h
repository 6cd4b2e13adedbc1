#pragma once

#include <vector>

#include "world/area_data/IExperienceGainData.h"
#include "world/area_data/IUpgradeableComponentsData.h"

namespace corvalla::world::area_data {

// The component data of the restroom, and which of its components are toilets and wash basins.
class IBathroomData : public virtual IUpgradeableComponentsData, public virtual IExperienceGainData {
public:
    virtual const std::vector<int>& StallComponentIds() const = 0;
    virtual const std::vector<int>& SinkComponentIds() const = 0;
};

}  // namespace corvalla::world::area_data
