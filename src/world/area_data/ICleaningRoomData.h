#pragma once

#include "world/area_data/IExperienceGainData.h"
#include "world/area_data/IUpgradeableComponentsData.h"

namespace corvalla::world::area_data {

// The component data of the cleaning room, bound under its own key.
class ICleaningRoomData : public virtual IUpgradeableComponentsData, public virtual IExperienceGainData {};

}  // namespace corvalla::world::area_data
