/*
 * Fixes the kind to Cook and the rule to first fit, and leaves the spot list and the search to the
 * base class. A stove is therefore returned only if its capacity covers the requested one.
 */
#pragma once

#include <memory>

#include "actors/waypoints/IWaypointSelectionProvider.h"
#include "platform/di/Dependencies.h"
#include "world/interactions/WaypointInteractionResolver.h"

namespace corvalla::world::kitchen {

// The chefs' stoves; first fit.
class CookInteractionResolver final : public interactions::WaypointInteractionResolver {
public:
    using Interfaces = platform::di::Interfaces<interactions::IInteractionResolver>;
    using Dependencies = platform::di::Deps<actors::waypoints::IWaypointSelectionProvider,
                                            interactions::DefaultInteractionModel::Factory>;
    // Both pointers must be non-null: they are dereferenced here to build the spots and are not
    // kept.
    CookInteractionResolver(
        const std::shared_ptr<actors::waypoints::IWaypointSelectionProvider>& waypointSelection,
        const std::shared_ptr<interactions::DefaultInteractionModel::Factory>& spotFactory)
        : WaypointInteractionResolver(actors::waypoints::Interaction::Cook, Rule::FirstFit,
                                      *waypointSelection, *spotFactory) {}
};

}  // namespace corvalla::world::kitchen
