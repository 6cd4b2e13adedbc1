#pragma once

#include "presentation/panels/IPanelView.h"

namespace corvalla::presentation::rate_us {

// The rate-us question's panel (features ask for it by this type).
class IRateUsPanelView : public virtual panels::IPanelView {};

}  // namespace corvalla::presentation::rate_us
