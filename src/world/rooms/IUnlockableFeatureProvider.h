#pragma once

#include "platform/rx/IReadOnlyReactiveProperty.h"

namespace corvalla::world::rooms {

// Whether a room or a table is unlocked; gives its current value to every new subscriber.
class IUnlockableFeatureProvider {
public:
    virtual ~IUnlockableFeatureProvider() = default;
    virtual const platform::rx::IReadOnlyReactiveProperty<bool>& IsUnlocked() const = 0;
};

}  // namespace corvalla::world::rooms
