#pragma once

#include <algorithm>
#include <string>

#include "foundation/extensions/EnumHelper.h"
#include "platform/core/Errors.h"
#include "world/AreaType.h"

namespace corvalla::presentation::tutorials::steps {

// The area a step was made for; ArgumentOutOfRangeError naming "areaType" for a value that names
// no area, so a broken script fails when it is built rather than in the middle of the tutorial.
inline world::AreaType RequireArea(world::AreaType areaType) {
    const auto& areas = foundation::extensions::EnumHelper<world::AreaType>::Iterator();
    if (std::find(areas.begin(), areas.end(), areaType) == areas.end()) {
        throw platform::core::ArgumentOutOfRangeError(
            "areaType", "No area has the value " + std::to_string(static_cast<int>(areaType)));
    }
    return areaType;
}

}  // namespace corvalla::presentation::tutorials::steps
