#pragma once

#include <vector>

#include "platform/core/Vector.h"

namespace corvalla::foundation::layout {

class VectorUtility {
public:
    // The centre of the axis-aligned box around the positions; one position gives itself.
    // Throws ArgumentError for an empty list.
    static platform::core::Vector3 FindCenterPoint(const std::vector<platform::core::Vector3>& positions);
};

}  // namespace corvalla::foundation::layout
