#pragma once

#include <memory>

#include "platform/ui/Label.h"
#include "presentation/hud/IResourcesHudView.h"

namespace corvalla::presentation::hud::views {

// The cash display: a rich-text label on the HUD's cash pill.
class ResourcesHudView final : public IResourcesHudView {
public:
    explicit ResourcesHudView(std::shared_ptr<platform::ui::Label> text) : text_(std::move(text)) {}

    void SetCashText(const std::string& text) override { text_->SetText(text); }

    const std::shared_ptr<platform::ui::Label>& Text() const { return text_; }

private:
    std::shared_ptr<platform::ui::Label> text_;
};

}  // namespace corvalla::presentation::hud::views
