/*
 * Sets up the shared component and waypoint pairing for wash basins, using the sink components of
 * the restroom. The base constructor makes the spots, and the base class answers the searches with
 * the rule chosen here.
 */
#pragma once

#include <memory>

#include "platform/di/Dependencies.h"
#include "world/bathroom/BathroomRoomModel.h"
#include "world/bathroom/ComponentSpotResolver.h"
#include "world/bathroom/WashBasinInteractionModel.h"

namespace corvalla::world::bathroom {

// The wash basins, one per sink component; the first available, whatever the group's size.
class WashBasinInteractionResolver final : public ComponentSpotResolver<WashBasinInteractionModel> {
public:
    using Interfaces = platform::di::Interfaces<interactions::IInteractionResolver>;
    using Dependencies = platform::di::Deps<BathroomRoomModel, actors::waypoints::IWaypointSelectionProvider,
                                            WashBasinInteractionModel::Factory>;
    // All three pointers are dereferenced here and must not be null. The sink list is read once,
    // so it has to be complete before this runs, and there must be at least as many basin
    // waypoints as sinks.
    WashBasinInteractionResolver(
        const std::shared_ptr<BathroomRoomModel>& bathroom,
        const std::shared_ptr<actors::waypoints::IWaypointSelectionProvider>& waypointSelection,
        const std::shared_ptr<WashBasinInteractionModel::Factory>& spotFactory)
        : ComponentSpotResolver(actors::waypoints::Interaction::WashBasin, Rule::FirstAvailable,
                                bathroom->SinkComponents(), *waypointSelection, *spotFactory) {}
};

}  // namespace corvalla::world::bathroom
