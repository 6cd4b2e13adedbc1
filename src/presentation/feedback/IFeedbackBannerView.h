#pragma once

#include <string>

namespace corvalla::presentation::feedback {

// The banner drawn: showing it restarts its pop-in, hold and shrink, after which it hides itself.
class IFeedbackBannerView {
public:
    virtual ~IFeedbackBannerView() = default;
    virtual void SetVisible(bool visible) = 0;
    virtual void SetText(const std::string& text) = 0;
};

}  // namespace corvalla::presentation::feedback
