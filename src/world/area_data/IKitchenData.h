#pragma once

#include "economy/stars/IExperienceGainData.h"
#include "economy/upgradeable_components/IUpgradeableComponentsData.h"

namespace corvalla::world::area_data {

// The kitchen's component rows. Its importer is bound under this interface and under both bases;
// the bases are virtual so the one importer holds each once.
class IKitchenData : public virtual economy::upgradeable_components::IUpgradeableComponentsData,
                     public virtual economy::stars::IExperienceGainData {};

}  // namespace corvalla::world::area_data
