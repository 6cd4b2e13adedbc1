#pragma once

#include <memory>
#include <string>

#include "presentation/ui_kit/IButton.h"

namespace corvalla::presentation::ad_campaign {

// The HUD's boost button: the boost factor always, the time left while a boost runs.
class IAdCampaignHudButtonView {
public:
    virtual ~IAdCampaignHudButtonView() = default;
    virtual std::shared_ptr<ui_kit::IButton> OpenButton() const = 0;
    virtual void SetFactorText(const std::string& text) = 0;
    virtual void SetTimeText(const std::string& text) = 0;
    virtual void ShowTimeText(bool show) = 0;
};

}  // namespace corvalla::presentation::ad_campaign
