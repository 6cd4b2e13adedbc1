/*
 * Sets up the general waypoint resolver for the waiting spots of cleaners by handing it a waypoint
 * kind, a search rule and a spot factory. The class adds no state and no search of its own, so a
 * change of search behaviour belongs in the base class or in the rule passed here.
 */
#pragma once

#include <memory>

#include "actors/waypoints/IWaypointSelectionProvider.h"
#include "platform/di/Dependencies.h"
#include "world/interactions/WaypointInteractionResolver.h"

namespace corvalla::world::cleaning_room {

// The spots where cleaners without work wait for their shift to end; first fit.
class WaitForShiftEndInteractionResolver final : public interactions::WaypointInteractionResolver {
public:
    using Interfaces = platform::di::Interfaces<interactions::IInteractionResolver>;
    using Dependencies = platform::di::Deps<actors::waypoints::IWaypointSelectionProvider,
                                            interactions::DefaultInteractionModel::Factory>;
    // Both pointers are dereferenced for the base constructor and must not be null.
    WaitForShiftEndInteractionResolver(
        const std::shared_ptr<actors::waypoints::IWaypointSelectionProvider>& waypointSelection,
        const std::shared_ptr<interactions::DefaultInteractionModel::Factory>& spotFactory)
        : WaypointInteractionResolver(actors::waypoints::Interaction::WaitForShiftEnd, Rule::FirstFit,
                                      *waypointSelection, *spotFactory) {}
};

}  // namespace corvalla::world::cleaning_room
