/*
 * Holds the text of the latest banner request and a stream that ticks for each one. One interface
 * writes the request, the other reads the text and listens; the stream completes when the disposer
 * runs.
 */
#pragma once

#include <string>

#include "foundation/lifetime/AbstractDisposableFeature.h"
#include "platform/di/Dependencies.h"
#include "platform/rx/Subject.h"
#include "presentation/feedback/IFeedbackBannerModifier.h"
#include "presentation/feedback/IFeedbackBannerProvider.h"

namespace corvalla::presentation::feedback {

class FeedbackBannerModel final : public foundation::lifetime::AbstractDisposableFeature,
                                  public IFeedbackBannerModifier,
                                  public IFeedbackBannerProvider {
public:
    using Interfaces = platform::di::Interfaces<IFeedbackBannerModifier, IFeedbackBannerProvider>;
    using Dependencies = platform::di::Deps<>;
    using PostInject = platform::di::Deps<foundation::lifetime::IDisposer>;
    FeedbackBannerModel();
    ~FeedbackBannerModel() override;

    // Texts are not compared, so asking for the same text twice ticks twice.
    void ShowBanner(const std::string& text) override;
    // Empty before the first request. The reference is to the member itself, so the next request
    // changes what it shows.
    const std::string& BannerText() const override { return bannerText_; }
    platform::rx::Observable<platform::rx::Unit> OnShowBanner() const override { return onShowBanner_; }

private:
    std::string bannerText_;
    platform::rx::Subject<platform::rx::Unit> onShowBanner_;
};

}  // namespace corvalla::presentation::feedback
