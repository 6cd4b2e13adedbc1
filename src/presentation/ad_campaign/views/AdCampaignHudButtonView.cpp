/*
 * Builds the HUD's boost button in code: a root stretched under the given parent, the round button
 * with icon and factor inside it, and a dark pill holding the time. The pill is a sibling of the
 * button under the root, so hiding it leaves the button and its factor on screen.
 */
#include "presentation/ad_campaign/views/AdCampaignHudButtonView.h"

#include "platform/ui/RectTransform.h"

namespace corvalla::presentation::ad_campaign::views {

using platform::ui::RectTransform;
using ui_kit::views::WidgetBuilder;

AdCampaignHudButtonView::AdCampaignHudButtonView(platform::ui::UiElement& parent, const WidgetBuilder& widgets) {
    auto root = parent.CreateChild<platform::ui::UiElement>("AdCampaignHudButton");
    root->SetTransform(RectTransform::Stretch());
    openButton_ = widgets.AddButton(*root, "OpenButton", RectTransform::At({0.5f, 1.0f}, {170.0f, 170.0f}),
                                    "button/round_terracotta");
    widgets.AddImage(*openButton_, "Icon", RectTransform::Stretch(30.0f, 45.0f, 30.0f, 15.0f), "icon/adBoost");
    factorText_ = widgets.AddLabel(*openButton_, "FactorText", RectTransform::At({0.5f, 0.0f}, {170.0f, 56.0f}, {0.0f, 4.0f}),
                                   40.0f, platform::core::Color::White(), true);
    // The offset of 180 exceeds the button's height of 170, so the pill clears the button.
    timePill_ = widgets.AddImage(*root, "TimePill", RectTransform::At({0.5f, 1.0f}, {220.0f, 64.0f}, {0.0f, -180.0f}),
                                 "hud/pillDark");
    timeText_ = widgets.AddLabel(*timePill_, "TimeText", RectTransform::Stretch(10.0f, 0.0f, 10.0f, 0.0f), 36.0f,
                                 platform::core::Color::White(), true);
    // Hidden until ShowTimeText(true), as the time label has no text yet.
    timePill_->SetActive(false);
}

}  // namespace corvalla::presentation::ad_campaign::views
