#pragma once

#include "platform/rx/IReadOnlyReactiveProperty.h"
#include "presentation/camera/WorldBox.h"

namespace corvalla::presentation::camera {

// The world box the camera may look at: the restaurant's extent.
class IGameCameraBoundsProvider {
public:
    virtual ~IGameCameraBoundsProvider() = default;

    virtual const platform::rx::IReadOnlyReactiveProperty<WorldBox>& Bounds() const = 0;
};

}  // namespace corvalla::presentation::camera
