#pragma once

#include <memory>
#include <string>
#include <vector>

#include "actors/waypoints/IWaypoint.h"
#include "actors/waypoints/InteractionPoint.h"
#include "actors/waypoints/ScenePosition.h"
#include "actors/waypoints/WorldLocationMarker.h"

namespace corvalla::actors::waypoints {

// A waypoint of the navigation grid. Its position is the authored one until it is bound to a
// scene object (WaypointComponent); from then on it follows that object while the object exists.
class Waypoint : public IWaypoint {
public:
    Waypoint(std::string name, platform::core::Vector3 position, bool traversable = true);

    Waypoint(const Waypoint&) = delete;
    Waypoint& operator=(const Waypoint&) = delete;

    bool Traversable() const override { return traversable_; }
    platform::core::Vector3 Position() const override { return position_.Get(); }
    const std::vector<IWaypoint*>& Connections() const override { return connections_; }
    IWorldLocation* WorldLocation() const override { return worldLocation_.get(); }
    IInteractionPoint* InteractionPoint() const override { return interactionPoint_.get(); }
    // The same point with its editable side, or null.
    waypoints::InteractionPoint* Spot() const { return interactionPoint_.get(); }
    const std::string& Name() const override { return name_; }

    void SetTraversable(bool value) { traversable_ = value; }

    void BindTransform(const std::shared_ptr<const platform::engine::SceneObject>& transform) {
        position_.Bind(transform);
    }

    // Appends a one-way connection. The list is kept as given: duplicates are the graph
    // loader's business to refuse.
    void AddConnection(IWaypoint* waypoint);

    // Marks this waypoint as a named place, replacing an earlier mark.
    waypoints::WorldLocationMarker& SetWorldLocation(waypoints::WorldLocation location);

    // Puts an interaction spot on this waypoint, replacing an earlier one.
    waypoints::InteractionPoint& SetInteractionPoint(waypoints::Interaction interaction,
                                                     std::vector<InteractionAnchor> anchors);

private:
    std::string name_;
    ScenePosition position_;
    bool traversable_;
    std::vector<IWaypoint*> connections_;
    std::unique_ptr<waypoints::WorldLocationMarker> worldLocation_;
    std::unique_ptr<waypoints::InteractionPoint> interactionPoint_;
};

}  // namespace corvalla::actors::waypoints
