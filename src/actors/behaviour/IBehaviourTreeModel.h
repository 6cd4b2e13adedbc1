#pragma once

#include "platform/rx/IReadOnlyReactiveProperty.h"

namespace corvalla::actors::behaviour {

// Runs one actor's tree. Spawners treat an inactive actor as free.
class IBehaviourTreeModel {
public:
    virtual ~IBehaviourTreeModel() = default;

    // True from Start until the tree ends or is stopped.
    virtual const platform::rx::IReadOnlyReactiveProperty<bool>& IsActive() const = 0;
    // Resets the blackboard and runs the tree; InvalidOperationError while it is active.
    virtual void Start() = 0;
    virtual void Stop() = 0;
    // An inactive tree starts at once; an active one stops now and starts on the next frame.
    virtual void Restart() = 0;
};

}  // namespace corvalla::actors::behaviour
