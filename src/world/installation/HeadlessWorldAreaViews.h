#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "world/installation/WorldAreaViews.h"

namespace corvalla::world::installation {

// An area view that keeps what it was told.
class HeadlessAreaView final : public rooms::IUpgradeableRoomView, public dining_room::ITableView {
public:
    void SetIsUnlocked(bool isUnlocked) override { isUnlocked_ = isUnlocked; }
    rooms::IUpgradeableRoomView& UpgradeableRoomView() override { return *this; }
    void SetIsDirty(bool isDirty) override { isDirty_ = isDirty; }

    bool IsUnlocked() const { return isUnlocked_; }
    bool IsDirty() const { return isDirty_; }
    // Where the world view put it: the area of its anchor, or its table location.
    std::string Placement;
    int PanelOpeners = 0;
    int ComponentVisuals = 0;

private:
    bool isUnlocked_ = false;
    bool isDirty_ = false;
};

// Every view seam of the world areas, headless: views are kept in creation order, table
// locations are handed out in order per type, and the door remembers its sprite.
class HeadlessWorldAreaViews final : public rooms::IRoomViewFactory,
                                     public dining_room::ITableViewFactory,
                                     public rooms::IWorldAreaAnchors,
                                     public rooms::IAreaViewControllers,
                                     public restaurant::IEntranceDoorView {
public:
    std::shared_ptr<rooms::IUpgradeableRoomView> CreateRoomView(world::AreaType areaType) override;
    std::shared_ptr<dining_room::ITableView> CreateTableView(dining_room::TableType tableType) override;
    void PlaceUnderAreaAnchor(rooms::IUpgradeableRoomView& view, world::AreaType areaType) override;
    void PlaceAtNextTableLocation(rooms::IUpgradeableRoomView& view,
                                  dining_room::TableType tableType) override;
    // The world origin for every area: nothing is drawn.
    platform::core::Vector3 GetAreaAnchorPosition(world::AreaType) const override { return {}; }
    platform::rx::DisposablePtr CreatePanelOpener(
        rooms::IUpgradeableRoomView& view,
        std::shared_ptr<economy::components::IAreaUpgradeableComponentsCollectionProvider> components,
        std::shared_ptr<rooms::IUnlockableFeatureProvider> unlockFlag) override;
    platform::rx::DisposablePtr CreateComponentVisuals(
        std::shared_ptr<rooms::IUnlockableFeatureProvider> unlockFlag,
        std::shared_ptr<economy::components::IAreaUpgradeableComponentsCollectionProvider> components,
        rooms::IUpgradeableRoomView& view) override;
    void SetDoorEntranceSprite(const std::string& spriteName) override { doorSprite_ = spriteName; }

    const std::vector<std::shared_ptr<HeadlessAreaView>>& RoomViews() const { return roomViews_; }
    const std::vector<std::shared_ptr<HeadlessAreaView>>& TableViews() const { return tableViews_; }
    const std::string& DoorSprite() const { return doorSprite_; }

private:
    std::vector<std::shared_ptr<HeadlessAreaView>> roomViews_;
    std::vector<std::shared_ptr<HeadlessAreaView>> tableViews_;
    std::map<dining_room::TableType, int> tableLocationsTaken_;
    std::string doorSprite_;
};

}  // namespace corvalla::world::installation
