#pragma once

#include "foundation/extensions/ITogglableFeature.h"

namespace corvalla::economy::idle_cash {

// Switches the idle-time accrual (off during the start-game tutorial, which also clears it).
class IIdleTimeModifier : public virtual foundation::extensions::ITogglableFeature {};

}  // namespace corvalla::economy::idle_cash
