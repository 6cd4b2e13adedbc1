/*
 * A write-only way to replace the whole world box in one call.
 */
#pragma once

#include "presentation/camera/WorldBox.h"

namespace corvalla::presentation::camera {

class IGameCameraBoundsModifier {
public:
    virtual ~IGameCameraBoundsModifier() = default;

    virtual void SetBounds(WorldBox value) = 0;
};

}  // namespace corvalla::presentation::camera
