#pragma once

#include <memory>
#include <string>

#include "presentation/panels/IPanelView.h"
#include "presentation/ui_kit/IButton.h"

namespace corvalla::presentation::ad_campaign {

// The boost panel (a panel of the panel framework; features ask for it by this type): the offer,
// the time left against the most a boost can hold, and the video button.
class IAdCampaignPanelView : public virtual panels::IPanelView {
public:
    virtual void SetDescriptionText(const std::string& text) = 0;
    virtual void SetTimeText(const std::string& text) = 0;
    virtual void SetMaxTimeText(const std::string& text) = 0;
    virtual void SetWatchButtonText(const std::string& text) = 0;
    virtual void ShowTimerText(bool show) = 0;
    // The time left as a fraction of the most; the view keeps it within 0 .. 1.
    virtual void SetSliderValue(float value) = 0;
    virtual std::shared_ptr<ui_kit::IButton> WatchButton() const = 0;
};

}  // namespace corvalla::presentation::ad_campaign
