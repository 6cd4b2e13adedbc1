/*
 * Handles the two answers to the rate-us question. Both handlers set the seen flag, close the
 * panel and then go their own way: No requests the feedback panel, Yes opens the store page.
 * Nothing here sets the flag when the panel is closed without an answer.
 */
#include "presentation/rate_us/RateUsPanelController.h"

#include "platform/di/Context.h"
#include "presentation/feedback/IFeedbackPanelView.h"

namespace corvalla::presentation::rate_us {

RateUsPanelController::RateUsPanelController(platform::di::Lazy<IRateUsPanelView> view,
                                             std::shared_ptr<panels::IPanelOpenStrategy> panelOpenStrategy,
                                             std::shared_ptr<panels::IOpenPanelService> openPanelService,
                                             std::shared_ptr<foundation::lifetime::IDisposer> disposer,
                                             std::shared_ptr<outside::rate_us::IRateUsPersistence> rateUsPersistence,
                                             std::shared_ptr<foundation::layout::AppStoreHelper> appStoreHelper)
    : PanelController(std::move(view), std::move(panelOpenStrategy), openPanelService, std::move(disposer)),
      openPanelService_(std::move(openPanelService)),
      rateUsPersistence_(std::move(rateUsPersistence)),
      appStoreHelper_(std::move(appStoreHelper)) {}

void RateUsPanelController::InitializeView() {
    Disposer().Add(View()->NoButton()->OnButtonClicked().Subscribe([this] {
        rateUsPersistence_->HasSeenRateUsPanel().SetValue(true);
        // Closed before the next panel is requested: with feedback already stacked above, closing
        // this panel would take feedback down too.
        Close(false);
        openPanelService_->OpenPanel<feedback::IFeedbackPanelView>();
    }));
    Disposer().Add(View()->YesButton()->OnButtonClicked().Subscribe([this] {
        rateUsPersistence_->HasSeenRateUsPanel().SetValue(true);
        Close(false);
        // A platform without a store page (the desktop) skips this quietly.
        appStoreHelper_->OpenPlatformStore();
    }));
}

}  // namespace corvalla::presentation::rate_us
