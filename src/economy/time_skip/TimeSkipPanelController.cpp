/*
 * Connects the offer to its panel on the first Open and keeps the two in step through
 * subscriptions. The command's state drives the yes button, clicks go back as a command or a
 * dismissal, and the disposer ends it all with the controller.
 */
#include "economy/time_skip/TimeSkipPanelController.h"

#include "shell/services/localization/LocalizationService.h"

namespace corvalla::economy::time_skip {

using shell::services::localization::LocalizationService;

TimeSkipPanelController::TimeSkipPanelController(std::shared_ptr<ITimeSkipProvider> timeSkipProvider,
                                                 std::shared_ptr<ITimeSkipModifier> timeSkipModifier,
                                                 std::shared_ptr<ITimeSkipPanelView> view)
    : timeSkipProvider_(std::move(timeSkipProvider)),
      timeSkipModifier_(std::move(timeSkipModifier)),
      view_(std::move(view)) {}

TimeSkipPanelController::~TimeSkipPanelController() {
    disposer_->Dispose();
}

void TimeSkipPanelController::Open() {
    // The wiring must happen once: a second set of subscriptions would make a single tap on yes
    // execute the command twice.
    if (!isViewInitialized_) {
        isViewInitialized_ = true;
        InitializeView();
    }
    view_->Open();
}

void TimeSkipPanelController::InitializeView() {
    view_->SetCallToAction(LocalizationService::SkipToMorning());
    view_->SetTitle(LocalizationService::SkipToMorningHeadline());
    view_->SetPrompt(LocalizationService::SkipToMorningPrompt());
    auto& command = timeSkipProvider_->ShowAdCommand();
    disposer_->Add(
        command.CanExecute().Subscribe([this](bool can) { view_->SetYesButtonInteractable(can); }));
    // The captured reference stays valid because the controller shares ownership of the provider
    // that holds the command.
    disposer_->Add(view_->OnYesClicked().Subscribe([&command] { command.Execute(); }));
    // After the model's own subscription: the video is asked for first.
    disposer_->Add(command.Subscribe([this] { view_->Close(); }));
    disposer_->Add(timeSkipProvider_->IsTimeSkipAvailable().Subscribe([this](bool available) {
        if (!available) {
            view_->Close();
        }
    }));
    // Dismissing does not itself promise an immediate change of availability, so the panel is
    // closed explicitly.
    disposer_->Add(view_->OnNoClicked().Subscribe([this] {
        timeSkipModifier_->Dismiss();
        view_->Close();
    }));
}

}  // namespace corvalla::economy::time_skip
