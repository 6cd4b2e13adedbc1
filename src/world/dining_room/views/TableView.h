#pragma once

#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/SceneObject.h"
#include "world/dining_room/ITableView.h"

namespace corvalla::world::dining_room::views {

// A dining table in the world: its component view and the marker shown while it is dirty.
class TableView final : public platform::engine::Component, public ITableView {
public:
    TableView(std::shared_ptr<rooms::IUpgradeableRoomView> upgradeableRoomView,
              std::shared_ptr<platform::engine::SceneObject> dirtyMarker);

    rooms::IUpgradeableRoomView& UpgradeableRoomView() override { return *upgradeableRoomView_; }
    void SetIsDirty(bool isDirty) override;

private:
    std::shared_ptr<rooms::IUpgradeableRoomView> upgradeableRoomView_;
    std::shared_ptr<platform::engine::SceneObject> dirtyMarker_;
};

}  // namespace corvalla::world::dining_room::views
