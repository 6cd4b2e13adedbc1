#pragma once

#include "platform/core/Vector.h"

namespace corvalla::foundation::layout {

// A canvas's scaler: the resolution the interface was designed at, which the canvas scales to
// the screen.
class ICanvasScaler {
public:
    virtual ~ICanvasScaler() = default;
    virtual platform::core::Vector2 ReferenceResolution() const = 0;
    virtual void SetReferenceResolution(platform::core::Vector2 resolution) = 0;
};

}  // namespace corvalla::foundation::layout
