/*
 * Adds a duration read from the restroom to the spot handling of the base class. Availability,
 * capacity and occupancy come from the base, which works on the waypoint and the component.
 */
#pragma once

#include <memory>

#include "platform/di/Factory.h"
#include "platform/di/Dependencies.h"
#include "world/bathroom/ComponentSpotModel.h"
#include "world/bathroom/IBathroomProvider.h"

namespace corvalla::world::bathroom {

// A toilet stall; its use takes the restroom's toilet time.
class ToiletInteractionModel final : public ComponentSpotModel {
public:
    using Dependencies = platform::di::Deps<
        platform::di::Arg<actors::waypoints::IWaypoint*>,
        platform::di::Arg<std::shared_ptr<economy::components::IUpgradeableComponentProvider>>,
        IBathroomProvider>;
    // The waypoint and the component differ per stall and are the factory's arguments; the
    // restroom is not among them. The base constructor refuses a waypoint without an interaction
    // point.
    ToiletInteractionModel(actors::waypoints::IWaypoint* waypoint,
                           std::shared_ptr<economy::components::IUpgradeableComponentProvider> component,
                           std::shared_ptr<IBathroomProvider> bathroom)
        : ComponentSpotModel(waypoint, std::move(component)), bathroom_(std::move(bathroom)) {}
    using Factory =
        platform::di::Factory<ToiletInteractionModel, actors::waypoints::IWaypoint*,
                              std::shared_ptr<economy::components::IUpgradeableComponentProvider>>;

    // Asked of the restroom on each call, so no copy is kept here.
    double DurationSeconds() const override { return bathroom_->DurationSeconds(); }

private:
    std::shared_ptr<IBathroomProvider> bathroom_;
};

}  // namespace corvalla::world::bathroom
