#pragma once

#include "world/area_data/IExperienceGainData.h"
#include "world/area_data/IUpgradeableComponentsData.h"

namespace corvalla::world::area_data {

// The component data of the generator room, bound under its own key.
class IPowerGenerationData : public virtual IUpgradeableComponentsData, public virtual IExperienceGainData {};

}  // namespace corvalla::world::area_data
