#pragma once

#include "platform/rx/IReadOnlyReactiveProperty.h"
#include "world/interactions/IInteractionProvider.h"
#include "world/interactions/ITimedInteraction.h"
#include "world/interactions/TableInteractionState.h"

namespace corvalla::world::interactions {

// A dining table's service state machine, driven by the guests, waiters and cleaners. Requests
// for a transition the machine does not allow are ignored. The spot interfaces are virtual
// bases: a table model that lists them too derives from them virtually as well.
class ITableInteractionProvider : public virtual IInteractionProvider, public virtual ITimedInteraction {
public:
    virtual const platform::rx::IReadOnlyReactiveProperty<TableInteractionState>& State() const = 0;
    // The table's unlock flag at this moment.
    virtual bool IsUnlocked() const = 0;
    // WaitingForMeal, then into the kitchen queue.
    virtual void Order() = 0;
    virtual void Serve() = 0;
    // WaitingForBill, then into the bill queue.
    virtual void RequestBill() = 0;
    virtual void Bill() = 0;
    virtual void SetDirty() = 0;
    // Cleaning, then the spot is marked occupied.
    virtual void Clean() = 0;
};

}  // namespace corvalla::world::interactions
