/*
 * Hides the banner when built and, once initialized, shows it with the provider's current text on
 * each tick.
 */
#include "presentation/feedback/FeedbackBannerController.h"

namespace corvalla::presentation::feedback {

FeedbackBannerController::FeedbackBannerController(std::shared_ptr<IFeedbackBannerView> feedbackBannerView,
                                                   std::shared_ptr<IFeedbackBannerProvider> feedbackBannerProvider)
    : feedbackBannerView_(std::move(feedbackBannerView)), feedbackBannerProvider_(std::move(feedbackBannerProvider)) {
    feedbackBannerView_->SetVisible(false);
}

void FeedbackBannerController::Initialize() {
    disposer_->Add(feedbackBannerProvider_->OnShowBanner().Subscribe([this] {
        feedbackBannerView_->SetVisible(true);
        // The tick carries no text; the model stores it before ticking, so this reads the text of
        // the request being handled.
        feedbackBannerView_->SetText(feedbackBannerProvider_->BannerText());
    }));
}

}  // namespace corvalla::presentation::feedback
