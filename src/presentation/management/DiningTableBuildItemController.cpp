/*
 * Connects one dining table type to its pinned item in the build panel. Unlike a room, a table
 * type can be bought several times, so the item shows an amount out of a maximum and counts as
 * full only when the slots run out. Changes to the unlocked tables refresh both text and button,
 * while cash changes refresh only the button. UpdateText and UpdateCanUpgrade both set the
 * button's state, so their order matters.
 */
#include "presentation/management/DiningTableBuildItemController.h"

#include "platform/core/Errors.h"
#include "shell/services/localization/LocalizationService.h"

namespace corvalla::presentation::management {

using shell::services::localization::LocalizationService;

DiningTableBuildItemController::DiningTableBuildItemController(
    world::dining_room::TableType tableType, std::shared_ptr<IManagerPanelCategoryView> categoryView,
    std::shared_ptr<IDiningTableBuildItemView> view,
    std::shared_ptr<world::dining_room::ITablesUnlockProvider> tablesUnlockProvider,
    std::shared_ptr<world::dining_room::ITablesUnlockModifier> tablesUnlockModifier,
    std::shared_ptr<BuildItemsConfig> buildItemsConfig, std::shared_ptr<economy::cash::ICashProvider> cashProvider)
    : tableType_(tableType),
      view_(std::move(view)),
      tablesUnlockProvider_(std::move(tablesUnlockProvider)),
      tablesUnlockModifier_(std::move(tablesUnlockModifier)),
      buildItemsConfig_(std::move(buildItemsConfig)),
      cashProvider_(std::move(cashProvider)) {
    // The view is pinned to the category at once; its contents come later, in Initialize.
    // categoryView itself is not kept.
    platform::core::RequireNotNull(categoryView, "categoryView")->AddPinnedItem(view_);
}

void DiningTableBuildItemController::Initialize() {
    // The purchase only goes to the modifier. The new amount appears when the unlocked tables
    // report the change.
    disposer_->Add(view_->PurchaseButton()->OnButtonClicked().Subscribe([this] { tablesUnlockModifier_->UnlockTable(tableType_); }));
    view_->SetFlavour(LocalizationService::TableFlavourText(tableType_));
    view_->SetIcon(buildItemsConfig_->GetTableIconSprite(tableType_));
    view_->SetTitle(LocalizationService::DiningTableName(tableType_));
    const auto& tables = tablesUnlockProvider_->UnlockedTables();
    // Every kind of change to the collection leads to the same refresh. One that raises two of
    // these signals only repeats it, which is harmless because both updates recompute from current
    // values.
    disposer_->Add(tables.ObserveAdd()
                       .AsUnit()
                       .Merge(tables.ObserveRemove().AsUnit(), tables.ObserveReplace().AsUnit(), tables.ObserveReset(),
                              tables.ObserveCountChanged().AsUnit())
                       .Subscribe([this] {
                           // UpdateText has to come first: it enables the button whenever a slot
                           // is free, and UpdateCanUpgrade then narrows that by the cash. In
                           // reverse order the button would stay enabled without enough cash.
                           UpdateText();
                           UpdateCanUpgrade();
                       }));
    disposer_->Add(cashProvider_->Amount().Subscribe([this](double) { UpdateCanUpgrade(); }));
    // Fills the item straight away, without waiting for a first change to the tables.
    UpdateText();
    UpdateCanUpgrade();
}

// Reads the cost afresh each time, together with the amount and the maximum. With 3 of 4 tables
// unlocked the item is not full; at 4 of 4 it shows its max state.
void DiningTableBuildItemController::UpdateText() {
    bool full = tablesUnlockProvider_->HasMaxTables(tableType_);
    view_->SetCost(LocalizationService::CashAmountWithIcon(tablesUnlockProvider_->GetUnlockCost(tableType_), false));
    view_->SetAmountOutOfMax(LocalizationService::XOutOfY(tablesUnlockProvider_->GetUnlockedAmount(tableType_),
                                                          tablesUnlockProvider_->GetMaxTableSlots(tableType_)));
    view_->PurchaseButton()->SetInteractable(!full);
    view_->SetPower(LocalizationService::NeedsPowerAmount(0));
    view_->SetMaxStateVisible(full);
}

// Exactly enough cash is sufficient: at a cost of 200, a balance of 200 enables the button and 199
// does not. A full table type stays disabled whatever the balance.
void DiningTableBuildItemController::UpdateCanUpgrade() {
    bool canUpgrade = cashProvider_->Amount().Value() >= tablesUnlockProvider_->GetUnlockCost(tableType_) &&
                      !tablesUnlockProvider_->HasMaxTables(tableType_);
    view_->PurchaseButton()->SetInteractable(canUpgrade);
}

}  // namespace corvalla::presentation::management
