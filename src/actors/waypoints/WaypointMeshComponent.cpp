/*
 * Gathers the scene's waypoints lazily: the first call walks the object's tree and fills the
 * mutable lists from a const getter, and later calls return the same list without searching again.
 */
#include "actors/waypoints/WaypointMeshComponent.h"

#include "platform/engine/SceneObject.h"

namespace corvalla::actors::waypoints {

const std::vector<IWaypoint*>& WaypointMeshComponent::GetWaypoints() const {
    if (!collected_) {
        collected_ = true;
        if (const auto root = GetSceneObject()) {
            components_ = root->GetComponentsInChildren<WaypointComponent>(true);
        }
        waypoints_.reserve(components_.size());
        for (const auto& component : components_) {
            waypoints_.push_back(&component->Waypoint());
        }
    }
    return waypoints_;
}

}  // namespace corvalla::actors::waypoints
