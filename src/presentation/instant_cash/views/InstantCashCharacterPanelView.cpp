/*
 * Builds the VIP offer panel's widgets inside a panel frame and sets the guest's sprite on it. The
 * public constructor creates the frame and hands it to the private one, which passes the frame's
 * behaviour to the base class and then fills the frame's content. Texts and sprite are set
 * afterwards through the setters, so the panel starts with blank button captions.
 */
#include "presentation/instant_cash/views/InstantCashCharacterPanelView.h"

#include "platform/ui/RectTransform.h"

namespace corvalla::presentation::instant_cash::views {

using platform::ui::RectTransform;
using ui_kit::views::WidgetBuilder;

namespace {
constexpr const char* kName = "InstantCashCharacterPanel";
constexpr const char* kTitle = "VIP guest";
}  // namespace

// The frame has to exist before the base class is initialised, so it is made here as an argument
// to the other constructor. ui and widgets are copied, not moved, because the same argument list
// also dereferences them and the order of evaluation is not fixed.
InstantCashCharacterPanelView::InstantCashCharacterPanelView(
    std::shared_ptr<platform::ui::UiSystem> ui, std::shared_ptr<WidgetBuilder> widgets,
    std::shared_ptr<platform::tween::TweenRunner> tweens)
    : InstantCashCharacterPanelView(
          ui, widgets,
          std::make_unique<panels::views::PanelFrame>(*ui, *widgets, std::move(tweens), kName, kTitle,
                                                      platform::core::Vector2{900.0f, 1100.0f})) {}

// The base class is initialised before the members, so frame->Behaviour() is read while frame
// still owns the object; the move into frame_ comes later.
InstantCashCharacterPanelView::InstantCashCharacterPanelView(std::shared_ptr<platform::ui::UiSystem> ui,
                                                             std::shared_ptr<WidgetBuilder> widgets,
                                                             std::unique_ptr<panels::views::PanelFrame> frame)
    : PanelView(kName, frame->Behaviour()),
      ui_(std::move(ui)),
      widgets_(std::move(widgets)),
      frame_(std::move(frame)) {
    // The parameters have been moved from by now, so the body uses the members.
    auto& content = frame_->Content();
    // The icon and the sum hang from the top edge of the content with negative offsets, while the
    // buttons stand on the bottom edge with positive ones. A taller frame therefore widens the gap
    // between the two groups.
    icon_ = widgets_->AddImage(content, "Icon",
                               RectTransform::At({0.5f, 1.0f}, {260.0f, 260.0f}, {0.0f, -10.0f}));
    icon_->SetPreserveAspect(true);
    cashAmountText_ = widgets_->AddLabel(content, "CashAmountText",
                                         RectTransform::At({0.5f, 1.0f}, {760.0f, 120.0f}, {0.0f, -300.0f}),
                                         72.0f, WidgetBuilder::kBrown, true);
    yesButton_ = widgets_->AddButton(content, "YesButton",
                                     RectTransform::At({0.5f, 0.0f}, {520.0f, 150.0f}, {0.0f, 190.0f}),
                                     "button/green", " ", 52.0f);
    // The caption label is looked up by name once and kept, so later text changes write to it
    // directly.
    yesText_ = yesButton_->FindAs<platform::ui::Label>("Caption");
    noButton_ = widgets_->AddButton(content, "NoButton",
                                    RectTransform::At({0.5f, 0.0f}, {400.0f, 120.0f}, {0.0f, 30.0f}),
                                    "button/grey", " ", 44.0f);
    noText_ = noButton_->FindAs<platform::ui::Label>("Caption");
}

// Takes a sprite name, which the widget builder resolves to the sprite the image shows.
void InstantCashCharacterPanelView::SetIcon(const std::string& spriteName) {
    icon_->SetSprite(widgets_->Sprite(spriteName));
}

}  // namespace corvalla::presentation::instant_cash::views
