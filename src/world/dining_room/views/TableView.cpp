/*
 * Checks that a table view has its component view, and switches the dirty marker.
 */
#include "world/dining_room/views/TableView.h"

#include "platform/core/Errors.h"

namespace corvalla::world::dining_room::views {

TableView::TableView(std::shared_ptr<rooms::IUpgradeableRoomView> upgradeableRoomView,
                     std::shared_ptr<platform::engine::SceneObject> dirtyMarker)
    : upgradeableRoomView_(std::move(upgradeableRoomView)), dirtyMarker_(std::move(dirtyMarker)) {
    if (!upgradeableRoomView_) {
        throw platform::core::ArgumentNullError("upgradeableRoomView");
    }
}

void TableView::SetIsDirty(bool isDirty) {
    // The marker is optional, unlike the component view: without one the call does nothing.
    if (dirtyMarker_) {
        dirtyMarker_->SetActive(isDirty);
    }
}

}  // namespace corvalla::world::dining_room::views
