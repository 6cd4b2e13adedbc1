/*
 * Fills the offer's panel with text and wires its buttons to the time skip's provider and
 * modifier. The work waits for InitializeView, which registers each subscription with Disposer().
 * Three paths lead to Close(false): the command running, the offer ending and the No button, and
 * only the last of them calls Dismiss().
 */
#include "presentation/time_skip/TimeSkipPanelController.h"

#include "platform/di/Context.h"
#include "shell/services/localization/LocalizationService.h"

namespace corvalla::presentation::time_skip {

using shell::services::localization::LocalizationService;

// Leaves the lazy view alone and only passes it on to the base; texts and subscriptions come
// later.
TimeSkipPanelController::TimeSkipPanelController(
    platform::di::Lazy<ITimeSkipPanelView> view,
    std::shared_ptr<panels::IPanelOpenStrategy> panelOpenStrategy,
    std::shared_ptr<panels::IOpenPanelService> openPanelService,
    std::shared_ptr<foundation::lifetime::IDisposer> disposer,
    std::shared_ptr<economy::time_skip::ITimeSkipProvider> timeSkipProvider,
    std::shared_ptr<economy::time_skip::ITimeSkipModifier> timeSkipModifier)
    : PanelController(std::move(view), std::move(panelOpenStrategy), std::move(openPanelService),
                      std::move(disposer)),
      timeSkipProvider_(std::move(timeSkipProvider)),
      timeSkipModifier_(std::move(timeSkipModifier)) {}

void TimeSkipPanelController::InitializeView() {
    const auto& view = View();
    view->SetCallToAction(LocalizationService::SkipToMorning());
    view->SetTitle(LocalizationService::SkipToMorningHeadline());
    view->SetPrompt(LocalizationService::SkipToMorningPrompt());

    // The video button follows the skip command: interactable while it can run, a click runs it.
    auto& command = timeSkipProvider_->ShowAdCommand();
    auto yes = view->YesButton();
    Disposer().Add(command.CanExecute().Subscribe([yes](bool canRun) { yes->SetInteractable(canRun); }));
    // The command is captured by reference and must outlive this subscription; it comes from the
    // provider, which timeSkipProvider_ keeps alive.
    Disposer().Add(yes->OnButtonClicked().Subscribe([&command] { command.Execute(); }));
    // After the model's own subscription: the video is asked for first.
    Disposer().Add(command.Subscribe([this] { Close(false); }));
    // Covers an offer that ends while neither button is pressed. A change to true does nothing
    // here, so this subscription never opens the panel.
    Disposer().Add(timeSkipProvider_->IsTimeSkipAvailable().Subscribe([this](bool available) {
        if (!available) {
            Close(false);
        }
    }));
    Disposer().Add(view->NoButton()->OnButtonClicked().Subscribe([this] {
        // Declines before closing. If Dismiss ends the offer at once, the subscription above
        // closes the panel too, and one tap reaches Close twice.
        timeSkipModifier_->Dismiss();
        Close(false);
    }));
}

}  // namespace corvalla::presentation::time_skip
