/*
 * Connects the stream of banner requests to the view that shows them. Building the controller
 * already hides the view, while requests are handled only from Initialize on.
 */
#pragma once

#include <memory>

#include "foundation/lifetime/AbstractDisposableFeature.h"
#include "platform/di/Dependencies.h"
#include "platform/di/Hooks.h"
#include "presentation/feedback/IFeedbackBannerProvider.h"
#include "presentation/feedback/IFeedbackBannerView.h"

namespace corvalla::presentation::feedback {

// Shows the banner with the last request's text; a request while it shows restarts it.
class FeedbackBannerController final : public foundation::lifetime::AbstractDisposableFeature,
                                       public platform::di::IInitializable {
public:
    using Interfaces = platform::di::Interfaces<platform::di::IInitializable>;
    using Dependencies = platform::di::Deps<IFeedbackBannerView, IFeedbackBannerProvider>;
    using PostInject = platform::di::Deps<foundation::lifetime::IDisposer>;
    FeedbackBannerController(std::shared_ptr<IFeedbackBannerView> feedbackBannerView,
                             std::shared_ptr<IFeedbackBannerProvider> feedbackBannerProvider);

    // Meant to run once: each call adds another subscription, so after two calls one request would
    // set the view twice.
    void Initialize() override;

private:
    // The subscription uses both pointers through this, so it must end before the controller does.
    std::shared_ptr<IFeedbackBannerView> feedbackBannerView_;
    std::shared_ptr<IFeedbackBannerProvider> feedbackBannerProvider_;
};

}  // namespace corvalla::presentation::feedback
