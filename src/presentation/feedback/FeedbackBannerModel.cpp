/*
 * Keeps the latest banner text and signals each request, storing the text first so that
 * subscribers read the new one.
 */
#include "presentation/feedback/FeedbackBannerModel.h"

#include "platform/rx/Disposable.h"

namespace corvalla::presentation::feedback {

FeedbackBannerModel::FeedbackBannerModel() {
    // Captures this, so it has to run before the subject is destroyed.
    disposer_->Add(platform::rx::Disposable::Create([this] { onShowBanner_.OnCompleted(); }));
}

FeedbackBannerModel::~FeedbackBannerModel() {
    // Ends the show stream while it still exists.
    disposer_->Dispose();
}

void FeedbackBannerModel::ShowBanner(const std::string& text) {
    bannerText_ = text;
    onShowBanner_.OnNext({});
}

}  // namespace corvalla::presentation::feedback
