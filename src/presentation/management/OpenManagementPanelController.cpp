/*
 * Connects the office button with the build panel: a click opens the panel, and the CanBuild
 * property switches the alert bubble.
 */
#include "presentation/management/OpenManagementPanelController.h"

#include "presentation/management/IManagementPanelView.h"

namespace corvalla::presentation::management {

OpenManagementPanelController::OpenManagementPanelController(
    std::shared_ptr<IOpenManagementPanelView> openManagementPanelView,
    std::shared_ptr<panels::IOpenPanelService> openPanelService,
    std::shared_ptr<world::dining_room::ITablesUnlockProvider> tablesUnlockProvider)
    : openManagementPanelView_(std::move(openManagementPanelView)),
      openPanelService_(std::move(openPanelService)),
      tablesUnlockProvider_(std::move(tablesUnlockProvider)) {}

// Both callbacks capture this, so their subscriptions are handed to the disposer to end with this
// feature.
void OpenManagementPanelController::Initialize() {
    disposer_->Add(openManagementPanelView_->OpenButton()->OnButtonClicked().Subscribe(
        [this] { openPanelService_->OpenPanel<IManagementPanelView>(); }));
    // The bubble follows the emitted value: true shows it, false hides it.
    disposer_->Add(tablesUnlockProvider_->CanBuild().Subscribe([this](bool canBuild) { openManagementPanelView_->ShowBubble(canBuild); }));
}

}  // namespace corvalla::presentation::management
