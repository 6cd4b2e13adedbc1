/*
 * Handles the answers to the feedback question. InitializeView ties both buttons to closing the
 * panel, and Yes goes on to the support mail, whose address, subject and text come from the
 * localization service.
 */
#include "presentation/feedback/FeedbackPanelController.h"

#include "platform/di/Context.h"
#include "shell/services/localization/LocalizationService.h"

namespace corvalla::presentation::feedback {

using shell::services::localization::LocalizationService;

// The base class takes the first four arguments; only the mail helper is kept here.
FeedbackPanelController::FeedbackPanelController(platform::di::Lazy<IFeedbackPanelView> view,
                                                 std::shared_ptr<panels::IPanelOpenStrategy> panelOpenStrategy,
                                                 std::shared_ptr<panels::IOpenPanelService> openPanelService,
                                                 std::shared_ptr<foundation::lifetime::IDisposer> disposer,
                                                 std::shared_ptr<foundation::layout::EmailUtility> emailUtility)
    : PanelController(std::move(view), std::move(panelOpenStrategy), std::move(openPanelService), std::move(disposer)),
      emailUtility_(std::move(emailUtility)) {}

// Static, so it can be called without a panel; it returns what SendEmail reports.
bool FeedbackPanelController::SendSupportMail(const foundation::layout::EmailUtility& emailUtility) {
    return emailUtility.SendEmail(LocalizationService::SupportEmailAddress(), LocalizationService::SupportEmailSubject(),
                                  LocalizationService::SupportEmailStub());
}

void FeedbackPanelController::InitializeView() {
    // The panel's disposer holds both subscriptions, whose callbacks capture this.
    Disposer().Add(View()->YesButton()->OnButtonClicked().Subscribe([this] {
        // Closing comes first and so does not depend on how the mail call turns out.
        Close(false);
        SendSupportMail(*emailUtility_);
    }));
    Disposer().Add(View()->NoButton()->OnButtonClicked().Subscribe([this] { Close(false); }));
}

}  // namespace corvalla::presentation::feedback
