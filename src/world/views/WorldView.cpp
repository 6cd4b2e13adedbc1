/*
 * Keeps the anchors, table spots, door and lane ends of the built world and places room views
 * among them. Anchors and spots have to be registered before a view asks for them, otherwise the
 * lookup throws. An area anchor can be used again and again, while a table spot is used up by the
 * call that returns it. Both placing methods move the root of a view that implements
 * IPlaceableView and then call its OnPlaced.
 */
#include "world/views/WorldView.h"

#include "foundation/extensions/EnumHelper.h"
#include "platform/core/Errors.h"

namespace corvalla::world::views {

WorldView::WorldView(std::shared_ptr<WorldSprites> sprites,
                     std::shared_ptr<platform::render::SpriteRenderer> door,
                     std::shared_ptr<platform::engine::SceneObject> leftStreetStart,
                     std::shared_ptr<platform::engine::SceneObject> leftStreetEnd,
                     std::shared_ptr<platform::engine::SceneObject> rightStreetStart,
                     std::shared_ptr<platform::engine::SceneObject> rightStreetEnd)
    : sprites_(std::move(sprites)),
      door_(std::move(door)),
      leftStart_(std::move(leftStreetStart)),
      leftEnd_(std::move(leftStreetEnd)),
      rightStart_(std::move(rightStreetStart)),
      rightEnd_(std::move(rightStreetEnd)) {}

void WorldView::AddAreaLocationParent(world::AreaType areaType,
                                      std::shared_ptr<platform::engine::SceneObject> parent) {
    areas_.emplace_back(areaType, std::move(parent));
}

void WorldView::AddTableParent(dining_room::TableType tableType,
                               std::shared_ptr<platform::engine::SceneObject> spot) {
    tables_[tableType].push_back({false, std::move(spot)});
}

// Gives the first anchor registered for the type. The reference points into areas_, so a later
// AddAreaLocationParent may invalidate it; copy the pointer to keep it longer.
const std::shared_ptr<platform::engine::SceneObject>& WorldView::GetAreaLocationParent(
    world::AreaType areaType) const {
    for (const auto& [type, parent] : areas_) {
        if (type == areaType) {
            return parent;
        }
    }
    throw platform::core::InvalidOperationError(
        "The world has no anchor for the area " +
        foundation::extensions::EnumHelper<world::AreaType>::Name(areaType));
}

platform::core::Vector3 WorldView::GetAreaAnchorPosition(world::AreaType areaType) const {
    return GetAreaLocationParent(areaType)->WorldPosition();
}

// Takes spots in the order they were added: with two spots of a type, the first two calls return
// them in turn and the third throws. This changes state, so it is no mere query of a position.
platform::core::Vector3 WorldView::GetTableLocationPosition(dining_room::TableType tableType) {
    const auto found = tables_.find(tableType);
    if (found == tables_.end()) {
        throw platform::core::InvalidOperationError(
            "The world has no table spots for the table type " +
            foundation::extensions::EnumHelper<dining_room::TableType>::Name(tableType));
    }
    // By reference, so that the occupied mark lands in the map and not in a copy.
    for (auto& spot : found->second) {
        if (!spot.isOccupied) {
            spot.isOccupied = true;
            return spot.transform->WorldPosition();
        }
    }
    throw platform::core::ArgumentOutOfRangeError(
        "tableType", "No free table spot found for table type: " +
                         foundation::extensions::EnumHelper<dining_room::TableType>::Name(tableType));
}

void WorldView::PlaceUnderAreaAnchor(rooms::IUpgradeableRoomView& view, world::AreaType areaType) {
    // Looked up before the cast, so an area without an anchor throws whatever kind of view is
    // passed.
    const auto& parent = GetAreaLocationParent(areaType);
    if (auto* placeable = dynamic_cast<IPlaceableView*>(&view)) {
        placeable->Root()->SetParent(parent, false);
        placeable->OnPlaced();
    }
}

void WorldView::PlaceAtNextTableLocation(rooms::IUpgradeableRoomView& view,
                                         dining_room::TableType tableType) {
    // Taken before the view is touched, so when no spot is free the exception leaves the view
    // where it was.
    const auto position = GetTableLocationPosition(tableType);
    if (auto* placeable = dynamic_cast<IPlaceableView*>(&view)) {
        placeable->Root()->SetWorldPosition(position);
        // Has to follow the move, because a view may decide from its position which pieces to
        // mirror.
        placeable->OnPlaced();
    }
}

void WorldView::SetDoorEntranceSprite(const std::string& spriteName) {
    // An unknown name passes null to the renderer in place of a sprite.
    door_->SetSprite(sprites_->Find(spriteName));
}

street::StreetLane WorldView::LeftStreet() const {
    // Read from the scene objects at each call, so moving an end object changes the lane returned
    // next.
    return {leftStart_->WorldPosition(), leftEnd_->WorldPosition()};
}

street::StreetLane WorldView::RightStreet() const {
    return {rightStart_->WorldPosition(), rightEnd_->WorldPosition()};
}

}  // namespace corvalla::world::views
