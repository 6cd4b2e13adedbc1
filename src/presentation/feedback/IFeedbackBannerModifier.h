#pragma once

#include <string>

namespace corvalla::presentation::feedback {

// Asks for the short pop-in message that tells the player why an action was refused.
class IFeedbackBannerModifier {
public:
    virtual ~IFeedbackBannerModifier() = default;
    virtual void ShowBanner(const std::string& text) = 0;
};

}  // namespace corvalla::presentation::feedback
