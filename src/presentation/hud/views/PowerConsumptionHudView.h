#pragma once

#include <memory>

#include "platform/ui/Label.h"
#include "world/power/IPowerConsumptionView.h"

namespace corvalla::presentation::hud::views {

// The power display: the power used out of the most, on the HUD's power pill.
class PowerConsumptionHudView final : public world::power::IPowerConsumptionView {
public:
    explicit PowerConsumptionHudView(std::shared_ptr<platform::ui::Label> text) : text_(std::move(text)) {}

    void SetPowerText(const std::string& text) override { text_->SetText(text); }

    const std::shared_ptr<platform::ui::Label>& Text() const { return text_; }

private:
    std::shared_ptr<platform::ui::Label> text_;
};

}  // namespace corvalla::presentation::hud::views
