/*
 * Lays out the boost panel inside the shared panel frame: icon and offer on top, the bar with its
 * two time labels beneath, the video button at the bottom. The public constructor makes the frame
 * and delegates to the private one, which fills the frame's content. The real texts and the slider
 * value come later through the setters.
 */
#include "presentation/ad_campaign/views/AdCampaignPanelView.h"

#include "platform/ui/RectTransform.h"

namespace corvalla::presentation::ad_campaign::views {

using platform::ui::RectTransform;
using ui_kit::views::WidgetBuilder;

namespace {
constexpr const char* kName = "AdCampaignPanel";
constexpr const char* kTitle = "Boost";
}  // namespace

// The pointers ui and widgets are copied and not moved, because the same call also dereferences
// them to build the frame, and the order in which arguments are evaluated is not fixed. The tweens
// pointer is used once and can be moved.
AdCampaignPanelView::AdCampaignPanelView(std::shared_ptr<platform::ui::UiSystem> ui, std::shared_ptr<WidgetBuilder> widgets,
                                         std::shared_ptr<platform::tween::TweenRunner> tweens)
    : AdCampaignPanelView(ui, widgets,
                          std::make_unique<panels::views::PanelFrame>(*ui, *widgets, std::move(tweens), kName, kTitle,
                                                                      platform::core::Vector2{900.0f, 1000.0f})) {}

// The base class is initialised before the members, so Behaviour() is read while the parameter
// still owns the frame. After the move the parameter is empty, and the body must use frame_.
AdCampaignPanelView::AdCampaignPanelView(std::shared_ptr<platform::ui::UiSystem> ui, std::shared_ptr<WidgetBuilder> widgets,
                                         std::unique_ptr<panels::views::PanelFrame> frame)
    : PanelView(kName, frame->Behaviour()), ui_(std::move(ui)), frame_(std::move(frame)) {
    auto& content = frame_->Content();
    widgets->AddImage(content, "Icon", RectTransform::At({0.5f, 1.0f}, {200.0f, 200.0f}, {0.0f, -10.0f}), "icon/adBoost");
    descriptionText_ = widgets->AddLabel(content, "DescriptionText",
                                         RectTransform::At({0.5f, 1.0f}, {760.0f, 160.0f}, {0.0f, -230.0f}), 48.0f,
                                         WidgetBuilder::kBrown, false, true);

    slider_ = content.CreateChild<platform::ui::Slider>("Slider");
    slider_->SetTransform(RectTransform::At({0.5f, 1.0f}, {700.0f, 56.0f}, {0.0f, -430.0f}));
    // The bar only displays the time left; the player cannot drag it.
    slider_->SetInteractable(false);
    widgets->AddImage(*slider_, "Frame", RectTransform::Stretch(), "progress/frame");
    // Inset by 6 on each side: a full bar is 688 by 44 inside the 700 by 56 slider.
    auto fill = widgets->AddImage(*slider_, "Fill", RectTransform::Stretch(6.0f, 6.0f, 6.0f, 6.0f), "progress/fill_mustard");
    slider_->SetFill(fill);
    slider_->SetValue(0.0f);
    timeText_ = widgets->AddLabel(content, "TimeText", RectTransform::At({0.0f, 1.0f}, {420.0f, 60.0f}, {60.0f, -500.0f}),
                                  40.0f, WidgetBuilder::kBrown, true);
    maxTimeText_ = widgets->AddLabel(content, "MaxTimeText",
                                     RectTransform::At({1.0f, 1.0f}, {300.0f, 60.0f}, {-60.0f, -500.0f}), 40.0f,
                                     WidgetBuilder::kTeal, true);
    timeText_->SetActive(false);

    watchButton_ = widgets->AddButton(content, "WatchButton", RectTransform::At({0.5f, 0.0f}, {460.0f, 150.0f}, {0.0f, 20.0f}),
                                      "button/green", " ", 52.0f);
    // Found by name, so SetWatchButtonText depends on the button having a label child called
    // "Caption".
    watchButtonText_ = watchButton_->FindAs<platform::ui::Label>("Caption");
}

}  // namespace corvalla::presentation::ad_campaign::views
