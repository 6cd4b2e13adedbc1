#pragma once

#include "foundation/extensions/FacingDirection.h"
#include "platform/core/Vector.h"

namespace corvalla::foundation::extensions {

struct VectorExtensions {
    // The sector a movement vector points into. A vector exactly on a sector border goes to the
    // even direction (Right, Up, Left or Down); the zero vector and a non-finite vector give Right.
    static FacingDirection ToFacingDirection(platform::core::Vector2 direction);
    // z is ignored.
    static FacingDirection ToFacingDirection(platform::core::Vector3 direction);
};

}  // namespace corvalla::foundation::extensions
