#pragma once

#include "world/area_data/IExperienceGainData.h"
#include "world/area_data/IUpgradeableComponentsData.h"

namespace corvalla::world::area_data {

// The component data of the kitchen, bound under its own key.
class IKitchenData : public virtual IUpgradeableComponentsData, public virtual IExperienceGainData {};

}  // namespace corvalla::world::area_data
