#pragma once

#include "foundation/extensions/FacingDirection.h"

namespace corvalla::actors::animation::FacingExtensions {

// True when a person facing this way shows the front of its skin (Right, Left and the three
// downward directions). ArgumentOutOfRangeError naming "direction" outside the enumeration.
bool UseFrontSkin(foundation::extensions::FacingDirection direction);

// The skeleton's horizontal scale for the direction: the art faces left, so -1 mirrors it to face
// right. ArgumentOutOfRangeError naming "facingDirection" outside the enumeration.
float DirectionToScaleX(foundation::extensions::FacingDirection direction);

}  // namespace corvalla::actors::animation::FacingExtensions
