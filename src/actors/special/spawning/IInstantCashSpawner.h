#pragma once

#include "foundation/extensions/ITogglableFeature.h"

namespace corvalla::actors::special::spawning {

// The VIP guest's spawner as features switch it: while off, a visit brings no guest.
class IInstantCashSpawner : public virtual foundation::extensions::ITogglableFeature {};

}  // namespace corvalla::actors::special::spawning
