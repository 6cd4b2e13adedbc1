/*
 * Sets up the shared component and waypoint pairing for toilets, using the stall components of the
 * restroom. All the work happens in the base constructor; searches then run on the base class's
 * list.
 */
#pragma once

#include <memory>

#include "platform/di/Dependencies.h"
#include "world/bathroom/BathroomRoomModel.h"
#include "world/bathroom/ComponentSpotResolver.h"
#include "world/bathroom/ToiletInteractionModel.h"

namespace corvalla::world::bathroom {

// The toilets, one per stall component; first fit.
class ToiletInteractionResolver final : public ComponentSpotResolver<ToiletInteractionModel> {
public:
    using Interfaces = platform::di::Interfaces<interactions::IInteractionResolver>;
    using Dependencies = platform::di::Deps<BathroomRoomModel, actors::waypoints::IWaypointSelectionProvider,
                                            ToiletInteractionModel::Factory>;
    // All three pointers are dereferenced here and must not be null. The stall list has to be
    // complete by now, since a component added later would get no toilet.
    ToiletInteractionResolver(
        const std::shared_ptr<BathroomRoomModel>& bathroom,
        const std::shared_ptr<actors::waypoints::IWaypointSelectionProvider>& waypointSelection,
        const std::shared_ptr<ToiletInteractionModel::Factory>& spotFactory)
        : ComponentSpotResolver(actors::waypoints::Interaction::Toilet, Rule::FirstFit,
                                bathroom->StallComponents(), *waypointSelection, *spotFactory) {}
};

}  // namespace corvalla::world::bathroom
