#pragma once

#include "platform/core/Vector.h"
#include "platform/rx/IReadOnlyReactiveProperty.h"

namespace corvalla::actors::state {

// A world position that moves; the camera follows an actor through it.
class IPositionProvider {
public:
    virtual ~IPositionProvider() = default;

    virtual const platform::rx::IReadOnlyReactiveProperty<platform::core::Vector3>& CurrentPosition() const = 0;
};

}  // namespace corvalla::actors::state
