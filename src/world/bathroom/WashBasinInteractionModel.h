/*
 * Adds a fixed duration to the component-bound spot handling of the base class, which decides
 * availability, capacity and occupancy.
 */
#pragma once

#include <memory>

#include "platform/di/Factory.h"
#include "platform/di/Dependencies.h"
#include "world/bathroom/ComponentSpotModel.h"

namespace corvalla::world::bathroom {

// A wash basin; washing takes a quarter of a second whatever the upgrades.
class WashBasinInteractionModel final : public ComponentSpotModel {
public:
    // In seconds, the unit of DurationSeconds.
    static constexpr double WashSeconds = 0.25;

    using Dependencies = platform::di::Deps<
        platform::di::Arg<actors::waypoints::IWaypoint*>,
        platform::di::Arg<std::shared_ptr<economy::components::IUpgradeableComponentProvider>>>;
    // Needs no restroom, unlike the toilet, because the duration is a constant. A waypoint without
    // an interaction point makes the base constructor throw.
    WashBasinInteractionModel(actors::waypoints::IWaypoint* waypoint,
                              std::shared_ptr<economy::components::IUpgradeableComponentProvider> component)
        : ComponentSpotModel(waypoint, std::move(component)) {}
    using Factory =
        platform::di::Factory<WashBasinInteractionModel, actors::waypoints::IWaypoint*,
                              std::shared_ptr<economy::components::IUpgradeableComponentProvider>>;

    double DurationSeconds() const override { return WashSeconds; }
};

}  // namespace corvalla::world::bathroom
