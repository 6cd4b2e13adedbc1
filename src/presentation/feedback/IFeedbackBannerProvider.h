#pragma once

#include <string>

#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"

namespace corvalla::presentation::feedback {

class IFeedbackBannerProvider {
public:
    virtual ~IFeedbackBannerProvider() = default;
    // The text of the last request; empty until the first.
    virtual const std::string& BannerText() const = 0;
    // One value per request, after BannerText holds its text.
    virtual platform::rx::Observable<platform::rx::Unit> OnShowBanner() const = 0;
};

}  // namespace corvalla::presentation::feedback
