/*
 * Stores each waypoint once and refers to it from two further places: a name index for lookup and
 * a pointer list in insertion order for readers of the interface.
 */
#include "actors/waypoints/WaypointGraph.h"

#include <utility>

#include "platform/core/Errors.h"

namespace corvalla::actors::waypoints {

Waypoint& WaypointGraph::Add(std::string name, platform::core::Vector3 position, bool traversable) {
    // Checked before anything is stored, so a duplicate name leaves the graph as it was.
    if (byName_.contains(name)) {
        throw platform::core::InvalidOperationError("Waypoint '" + name + "' already exists in the graph");
    }
    auto waypoint = std::make_unique<Waypoint>(name, position, traversable);
    Waypoint& added = *waypoint;
    byName_.emplace(std::move(name), &added);
    view_.push_back(&added);
    waypoints_.push_back(std::move(waypoint));
    return added;
}

void WaypointGraph::Link(Waypoint& a, Waypoint& b) {
    a.AddConnection(&b);
    b.AddConnection(&a);
}

Waypoint* WaypointGraph::Find(std::string_view name) const {
    const auto it = byName_.find(std::string(name));
    return it == byName_.end() ? nullptr : it->second;
}

}  // namespace corvalla::actors::waypoints
