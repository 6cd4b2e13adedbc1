#pragma once

#include <memory>

#include "actors/waypoints/Waypoint.h"
#include "actors/waypoints/WaypointGraph.h"
#include "platform/engine/Component.h"

namespace corvalla::actors::waypoints {

// Puts one waypoint of the graph into the scene: once attached, the waypoint's position is its
// object's world position. Holds the graph, so the waypoint lives as long as any handle to the
// component.
class WaypointComponent : public platform::engine::Component {
public:
    // ArgumentNullError without a graph; the waypoint must belong to it.
    WaypointComponent(std::shared_ptr<WaypointGraph> graph, waypoints::Waypoint& waypoint);

    waypoints::Waypoint& Waypoint() const { return waypoint_; }

protected:
    void OnAttached() override { waypoint_.BindTransform(GetSceneObject()); }

private:
    std::shared_ptr<WaypointGraph> graph_;
    waypoints::Waypoint& waypoint_;
};

}  // namespace corvalla::actors::waypoints
