#pragma once

#include <memory>

#include "actors/behaviour_tree/BlackboardItem.h"
#include "actors/waypoints/IWaypoint.h"
#include "world/interactions/IEarnCashInteraction.h"
#include "world/interactions/IInteractionProvider.h"
#include "world/interactions/ITableInteractionProvider.h"

namespace corvalla::actors::state {

// The values one actor's tree nodes hand to each other.
class IActorBlackboard {
public:
    using WaypointItem = behaviour_tree::BlackboardItem<waypoints::IWaypoint*>;
    using InteractionItem =
        behaviour_tree::BlackboardItem<std::shared_ptr<world::interactions::IInteractionProvider>>;
    using TableItem =
        behaviour_tree::BlackboardItem<std::shared_ptr<world::interactions::ITableInteractionProvider>>;
    using EarnCashItem =
        behaviour_tree::BlackboardItem<std::shared_ptr<world::interactions::IEarnCashInteraction>>;

    virtual ~IActorBlackboard() = default;

    // Clears the walking flag, then empties the four items; waypoint, position and facing stay.
    virtual void Reset() = 0;
    // The waypoint the next walk goes to.
    virtual WaypointItem& NextWaypoint() = 0;
    // The spot the actor has claimed.
    virtual InteractionItem& NextInteractionProvider() = 0;
    // The table the group sits at.
    virtual TableItem& TableInteractionProvider() = 0;
    // The spot whose income the next pay node earns.
    virtual EarnCashItem& EarnCashInteraction() = 0;
};

}  // namespace corvalla::actors::state
