#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "actors/waypoints/ISceneNavigationData.h"
#include "actors/waypoints/Waypoint.h"

namespace corvalla::actors::waypoints {

// Owns the waypoints of one navigation grid, in grid order. Waypoints never move in memory, so
// the pointers handed out stay valid as long as the graph lives.
class WaypointGraph : public ISceneNavigationData {
public:
    WaypointGraph() = default;
    WaypointGraph(const WaypointGraph&) = delete;
    WaypointGraph& operator=(const WaypointGraph&) = delete;

    // Appends a waypoint; names are unique within a graph (InvalidOperationError otherwise).
    Waypoint& Add(std::string name, platform::core::Vector3 position, bool traversable = true);

    // Connects both ways: from lists to, and to lists from.
    static void Link(Waypoint& a, Waypoint& b);

    Waypoint* Find(std::string_view name) const;
    std::size_t Size() const { return waypoints_.size(); }
    const std::vector<std::unique_ptr<Waypoint>>& Waypoints() const { return waypoints_; }

    const std::vector<IWaypoint*>& GetWaypoints() const override { return view_; }

private:
    std::vector<std::unique_ptr<Waypoint>> waypoints_;
    std::vector<IWaypoint*> view_;
    std::unordered_map<std::string, Waypoint*> byName_;
};

}  // namespace corvalla::actors::waypoints
