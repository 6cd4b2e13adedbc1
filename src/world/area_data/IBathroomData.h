#pragma once

#include <vector>

#include "economy/stars/IExperienceGainData.h"
#include "economy/upgradeable_components/IUpgradeableComponentsData.h"

namespace corvalla::world::area_data {

// The restroom's component rows and which components are toilet stalls and which wash basins.
class IBathroomData : public virtual economy::upgradeable_components::IUpgradeableComponentsData,
                      public virtual economy::stars::IExperienceGainData {
public:
    virtual const std::vector<int>& StallComponentIds() const = 0;
    virtual const std::vector<int>& SinkComponentIds() const = 0;
};

}  // namespace corvalla::world::area_data
