#pragma once

#include <string>

#include "economy/stats/IStatValue.h"

namespace corvalla::economy::stats {

namespace StatValueExtensions {

// The unit a stat is shown with: "/s" for a velocity. A stat type without a value type throws
// ArgumentOutOfRangeError naming "stat".
std::string GetSuffix(const IStatValue& stat);

}  // namespace StatValueExtensions

}  // namespace corvalla::economy::stats
