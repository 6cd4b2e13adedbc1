/*
 * Joins an area's room, components and view in two phases. Construction looks up the models,
 * creates the view and places it; Initialize then attaches the controllers, whose handles go into
 * the disposal bag.
 */
#include "world/rooms/RoomController.h"

namespace corvalla::world::rooms {

// Both lookups run before the view is created, so an area lacking a room or components throws
// without leaving a view behind.
RoomController::RoomController(world::AreaType areaType,
                               const std::shared_ptr<IRoomCollectionProvider>& roomCollection,
                               const std::shared_ptr<IRoomViewFactory>& viewFactory,
                               std::shared_ptr<IWorldAreaAnchors> worldView,
                               std::shared_ptr<IAreaViewControllers> viewControllers)
    : room_(roomCollection->GetRoomProvider(areaType)),
      components_(roomCollection->GetAreaUpgradeableComponentsCollectionProvider(areaType)),
      view_(viewFactory->CreateRoomView(areaType)),
      worldView_(std::move(worldView)),
      viewControllers_(std::move(viewControllers)) {
    worldView_->PlaceUnderAreaAnchor(*view_, areaType);
}

void RoomController::Initialize() {
    disposer_->Add(viewControllers_->CreatePanelOpener(*view_, components_, room_));
    disposer_->Add(viewControllers_->CreateComponentVisuals(room_, components_, *view_));
}

}  // namespace corvalla::world::rooms
