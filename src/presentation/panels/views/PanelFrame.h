#pragma once

#include <memory>
#include <string>

#include "platform/core/Vector.h"
#include "platform/tween/TweenRunner.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiSystem.h"
#include "presentation/panels/views/DefaultPanelView.h"
#include "presentation/ui_kit/views/WidgetBuilder.h"

namespace corvalla::presentation::panels::views {

// The frame every panel shares: a canvas of its own above the HUD, a darkening background that
// closes the panel when tapped, a card with a title and a close button, and the content area a
// panel fills. Made hidden; Behaviour() opens and closes it.
class PanelFrame {
public:
    static constexpr int kSortOrder = 100;

    PanelFrame(platform::ui::UiSystem& ui, const ui_kit::views::WidgetBuilder& widgets,
               std::shared_ptr<platform::tween::TweenRunner> tweens, std::string name, std::string_view title,
               platform::core::Vector2 size = {980.0f, 1500.0f});
    ~PanelFrame();
    PanelFrame(const PanelFrame&) = delete;
    PanelFrame& operator=(const PanelFrame&) = delete;

    const std::shared_ptr<DefaultPanelView>& Behaviour() const { return behaviour_; }
    // The card's inside, below its title.
    platform::ui::UiElement& Content() const { return *content_; }
    const std::shared_ptr<platform::ui::Label>& Title() const { return title_; }
    const std::shared_ptr<platform::ui::Button>& CloseButton() const { return closeButton_; }
    const std::shared_ptr<platform::ui::Canvas>& Canvas() const { return canvas_; }

private:
    platform::ui::UiSystem& ui_;
    std::shared_ptr<platform::ui::Canvas> canvas_;
    std::shared_ptr<platform::ui::UiElement> content_;
    std::shared_ptr<platform::ui::Label> title_;
    std::shared_ptr<platform::ui::Button> closeButton_;
    std::shared_ptr<DefaultPanelView> behaviour_;
};

}  // namespace corvalla::presentation::panels::views
