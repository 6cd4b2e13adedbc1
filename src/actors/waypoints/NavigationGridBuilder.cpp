/*
 * Mirrors a waypoint graph as a tree of scene objects and hands the positions over to them. Each
 * waypoint gets an object, then its anchors, then its components, and the order matters because
 * binding changes where a position is read from. The components share ownership of the graph,
 * since they refer to waypoints and spots directly.
 */
#include "actors/waypoints/NavigationGridBuilder.h"

#include <string>

#include "actors/waypoints/InteractionPointComponent.h"
#include "actors/waypoints/WorldLocationComponent.h"
#include "platform/core/Errors.h"

namespace corvalla::actors::waypoints {

namespace {

// One object per anchor under its waypoint's object, the anchor following it from then on.
void AddAnchors(Waypoint& waypoint, const std::shared_ptr<platform::engine::SceneObject>& object) {
    InteractionPoint* point = waypoint.Spot();
    if (point == nullptr) {
        return;
    }
    for (std::size_t i = 0; i < point->GetSlots().size(); ++i) {
        InteractionAnchor& slot = point->Slot(i);
        auto anchor = object->CreateChild("Anchor " + std::to_string(i));
        // Must come before the anchor is bound, as Anchor() would then read the new child's own
        // position. An anchor authored at (3, 2, 0) on a waypoint at (2, 2, 0) gets the local
        // offset (1, 0, 0).
        anchor->SetLocalPosition(slot.Anchor() - waypoint.Position());
        slot.BindTransform(anchor);
    }
}

}  // namespace

std::shared_ptr<WaypointMeshComponent> NavigationGridBuilder::Build(
    const std::shared_ptr<WaypointGraph>& graph,
    const std::shared_ptr<platform::engine::SceneObject>& parent) {
    if (!graph) {
        throw platform::core::ArgumentNullError("graph");
    }
    if (!parent) {
        throw platform::core::ArgumentNullError("parent");
    }
    auto root = parent->CreateChild(kRootName);
    for (const auto& waypoint : graph->Waypoints()) {
        auto object = root->CreateChild(waypoint->Name());
        // The authored position is used as a local one: under an unrotated, unscaled parent at
        // (10, 0, 0), a waypoint authored at (2, 1, 0) ends up at (12, 1, 0).
        object->SetLocalPosition(waypoint->Position());
        AddAnchors(*waypoint, object);  // before the waypoint binds: offsets from its authored spot
        object->AddComponent<WaypointComponent>(graph, *waypoint);
        if (auto* location = waypoint->WorldLocation()) {
            object->AddComponent<WorldLocationComponent>(location->Location());
        }
        if (auto* point = waypoint->InteractionPoint()) {
            object->AddComponent<InteractionPointComponent>(graph, *point);
        }
    }
    // Added last, when all the waypoint objects already exist under the root.
    return root->AddComponent<WaypointMeshComponent>();
}

}  // namespace corvalla::actors::waypoints
