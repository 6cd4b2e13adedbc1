#pragma once

#include <string>

namespace corvalla::presentation::feedback {

// The short banner that answers a refused tap ("Not enough cash!").
class IFeedbackBannerModifier {
public:
    virtual ~IFeedbackBannerModifier() = default;
    virtual void ShowBanner(const std::string& text) = 0;
};

}  // namespace corvalla::presentation::feedback
