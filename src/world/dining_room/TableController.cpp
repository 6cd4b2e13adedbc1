/*
 * Connects a table's reactive state to its world view. The constructor creates and places the
 * view, and Initialize then subscribes it to the unlock flag and the service state. Subscriptions
 * and helper objects go to the disposer, which ends them with the controller.
 */
#include "world/dining_room/TableController.h"

namespace corvalla::world::dining_room {

using interactions::TableInteractionState;

TableController::TableController(
    TableType tableType, std::shared_ptr<ITableProvider> table,
    std::shared_ptr<economy::components::IAreaUpgradeableComponentsCollectionProvider> components,
    std::shared_ptr<interactions::ITableInteractionProvider> interaction,
    const std::shared_ptr<ITableViewFactory>& viewFactory,
    const std::shared_ptr<rooms::IWorldAreaAnchors>& worldView,
    std::shared_ptr<rooms::IAreaViewControllers> viewControllers)
    : table_(std::move(table)),
      components_(std::move(components)),
      interaction_(std::move(interaction)),
      view_(viewFactory->CreateTableView(tableType)),
      viewControllers_(std::move(viewControllers)) {
    worldView->PlaceAtNextTableLocation(view_->UpgradeableRoomView(), tableType);
    // Uses the members because the parameters were moved from in the initializer list and are null
    // here.
    disposer_->Add(viewControllers_->CreatePanelOpener(view_->UpgradeableRoomView(), components_, table_));
}

void TableController::Initialize() {
    disposer_->Add(table_->IsUnlocked().Subscribe(
        [this](bool isUnlocked) { view_->UpgradeableRoomView().SetIsUnlocked(isUnlocked); }));
    disposer_->Add(
        viewControllers_->CreateComponentVisuals(table_, components_, view_->UpgradeableRoomView()));
    disposer_->Add(interaction_->State()
                       .Select([](TableInteractionState state) {
                           // Both states map to true, so going from Dirty to Cleaning keeps the
                           // marker on; a change to Empty or Occupied maps to false and hides it.
                           return state == TableInteractionState::Dirty ||
                                  state == TableInteractionState::Cleaning;
                       })
                       .Subscribe([this](bool isDirty) { view_->SetIsDirty(isDirty); }));
}

}  // namespace corvalla::world::dining_room
