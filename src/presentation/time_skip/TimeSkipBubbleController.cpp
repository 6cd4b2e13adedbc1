#include "presentation/time_skip/TimeSkipBubbleController.h"

#include "presentation/time_skip/ITimeSkipPanelView.h"

namespace corvalla::presentation::time_skip {

TimeSkipBubbleController::TimeSkipBubbleController(
    std::shared_ptr<ui_kit::ISlidingBubbleView> timeSkipBubbleView,
    std::shared_ptr<economy::time_skip::ITimeSkipProvider> timeSkipProvider,
    std::shared_ptr<panels::IOpenPanelService> openPanelService)
    : timeSkipBubbleView_(std::move(timeSkipBubbleView)) {
    disposer_->Add(timeSkipBubbleView_->Button()->OnButtonClicked().Subscribe(
        [openPanelService = std::move(openPanelService)] {
            openPanelService->OpenPanel<ITimeSkipPanelView>();
        }));
    // The bubble starts out of sight; an offer already running when the HUD is made slides it in.
    disposer_->Add(timeSkipProvider->IsTimeSkipAvailable().Subscribe([this](bool available) {
        if (available) {
            timeSkipBubbleView_->SlideIn();
        } else {
            timeSkipBubbleView_->SlideOut();
        }
    }));
}

}  // namespace corvalla::presentation::time_skip
