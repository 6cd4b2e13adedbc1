#pragma once

#include <map>
#include <memory>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/SceneObject.h"
#include "platform/render/SpriteRenderer.h"
#include "world/AreaType.h"
#include "world/dining_room/TableType.h"
#include "world/restaurant/IEntranceDoorView.h"
#include "world/rooms/IWorldAreaAnchors.h"
#include "world/street/IStreetLanes.h"
#include "world/views/WorldSprites.h"

namespace corvalla::world::views {

// The restaurant's drawn world, on the world's root object: the anchor of each area (room views
// hang under it), the spots where the dining tables stand, the entrance door and the street's
// two lanes.
class WorldView final : public platform::engine::Component,
                        public rooms::IWorldAreaAnchors,
                        public restaurant::IEntranceDoorView,
                        public street::IStreetLanes {
public:
    struct TableParent {
        bool isOccupied = false;
        std::shared_ptr<platform::engine::SceneObject> transform;
    };

    WorldView(std::shared_ptr<WorldSprites> sprites, std::shared_ptr<platform::render::SpriteRenderer> door,
              std::shared_ptr<platform::engine::SceneObject> leftStreetStart,
              std::shared_ptr<platform::engine::SceneObject> leftStreetEnd,
              std::shared_ptr<platform::engine::SceneObject> rightStreetStart,
              std::shared_ptr<platform::engine::SceneObject> rightStreetEnd);

    void AddAreaLocationParent(world::AreaType areaType,
                               std::shared_ptr<platform::engine::SceneObject> parent);
    void AddTableParent(dining_room::TableType tableType,
                        std::shared_ptr<platform::engine::SceneObject> spot);

    // The anchor of the area; InvalidOperationError when the world has none.
    const std::shared_ptr<platform::engine::SceneObject>& GetAreaLocationParent(
        world::AreaType areaType) const;
    // Hands out the next free spot of the type for good; ArgumentOutOfRangeError "No free table
    // spot found for table type: Small" when all are taken, InvalidOperationError without spots.
    platform::core::Vector3 GetTableLocationPosition(dining_room::TableType tableType);

    void PlaceUnderAreaAnchor(rooms::IUpgradeableRoomView& view, world::AreaType areaType) override;
    void PlaceAtNextTableLocation(rooms::IUpgradeableRoomView& view,
                                  dining_room::TableType tableType) override;
    platform::core::Vector3 GetAreaAnchorPosition(world::AreaType areaType) const override;
    void SetDoorEntranceSprite(const std::string& spriteName) override;
    street::StreetLane LeftStreet() const override;
    street::StreetLane RightStreet() const override;

    const platform::render::SpriteRenderer& Door() const { return *door_; }

private:
    std::shared_ptr<WorldSprites> sprites_;
    std::shared_ptr<platform::render::SpriteRenderer> door_;
    std::shared_ptr<platform::engine::SceneObject> leftStart_, leftEnd_, rightStart_, rightEnd_;
    std::vector<std::pair<world::AreaType, std::shared_ptr<platform::engine::SceneObject>>> areas_;
    std::map<dining_room::TableType, std::vector<TableParent>> tables_;
};

// Implemented by an area view that sits on a scene object the world view can move.
class IPlaceableView {
public:
    virtual ~IPlaceableView() = default;
    virtual std::shared_ptr<platform::engine::SceneObject> Root() const = 0;
    // Called once the view stands where it stays (a table right of the aisle mirrors some pieces).
    virtual void OnPlaced() {}
};

}  // namespace corvalla::world::views
