/*
 * Sets up the general waypoint resolver for the toilet queue by handing it a waypoint kind, a
 * search rule and a spot factory. No restroom component is involved, so nothing here ties the
 * number of waiting spots to the number of stalls.
 */
#pragma once

#include <memory>

#include "actors/waypoints/IWaypointSelectionProvider.h"
#include "platform/di/Dependencies.h"
#include "world/interactions/WaypointInteractionResolver.h"

namespace corvalla::world::bathroom {

// The waiting spots of the toilet queue; the first available, whatever the group's size.
class ToiletQueueInteractionResolver final : public interactions::WaypointInteractionResolver {
public:
    using Interfaces = platform::di::Interfaces<interactions::IInteractionResolver>;
    using Dependencies = platform::di::Deps<actors::waypoints::IWaypointSelectionProvider,
                                            interactions::DefaultInteractionModel::Factory>;
    // Rule is not the enum of ComponentSpotResolver, which this class does not derive from. Both
    // pointers are dereferenced and must not be null.
    ToiletQueueInteractionResolver(
        const std::shared_ptr<actors::waypoints::IWaypointSelectionProvider>& waypointSelection,
        const std::shared_ptr<interactions::DefaultInteractionModel::Factory>& spotFactory)
        : WaypointInteractionResolver(actors::waypoints::Interaction::ToiletQueue, Rule::FirstAvailable,
                                      *waypointSelection, *spotFactory) {}
};

}  // namespace corvalla::world::bathroom
