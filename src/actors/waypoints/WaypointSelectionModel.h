#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "actors/waypoints/ISceneNavigationData.h"
#include "actors/waypoints/IWaypointSelectionProvider.h"
#include "platform/di/Dependencies.h"

namespace corvalla::actors::waypoints {

// Indexes the navigation grid once, by named place and by interaction kind, keeping grid order
// inside every list. Only occupied and traversable flags change afterwards.
class WaypointSelectionModel : public IWaypointSelectionProvider {
public:
    using Dependencies = platform::di::Deps<ISceneNavigationData>;
    explicit WaypointSelectionModel(std::shared_ptr<ISceneNavigationData> navigationData);

    IWaypoint* FindFreeWaypoint(WorldLocation location) const override;
    const std::vector<IWaypoint*>& GetAll(Interaction interaction) const override;

private:
    static bool IsFree(const IWaypoint& waypoint);

    std::shared_ptr<ISceneNavigationData> navigationData_;
    std::vector<IWaypoint*> waypoints_;
    std::unordered_map<WorldLocation, std::vector<IWaypoint*>> worldLocations_;
    std::unordered_map<Interaction, std::vector<IWaypoint*>> interactions_;
    std::vector<IWaypoint*> none_;
};

}  // namespace corvalla::actors::waypoints
