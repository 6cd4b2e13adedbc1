/*
 * Builds the element tree of a panel: a canvas, a stretched root, the background and the card side
 * by side in it, and the header, close button and content inside the card. The finished parts go
 * to a DefaultPanelView, which hides the root at once and later runs the opening. The destructor
 * takes the canvas out of the UI system, so that system must outlive the frame.
 */
#include "presentation/panels/views/PanelFrame.h"

#include "platform/ui/RectTransform.h"

namespace corvalla::presentation::panels::views {

using platform::ui::RectTransform;
using ui_kit::views::WidgetBuilder;

PanelFrame::PanelFrame(platform::ui::UiSystem& ui, const WidgetBuilder& widgets,
                       std::shared_ptr<platform::tween::TweenRunner> tweens, std::string name, std::string_view title,
                       platform::core::Vector2 size)
    : ui_(ui) {
    canvas_ = ui.CreateScreenCanvas(name, kSortOrder);
    auto root = canvas_->CreateChild<platform::ui::UiElement>(name);
    root->SetTransform(RectTransform::Stretch());

    auto background = root->CreateChild<platform::ui::Button>("CloseBackground");
    background->SetTransform(RectTransform::Stretch());
    // Starts fully transparent; the behaviour's fade raises only the alpha, up to 0.7.
    background->SetColor({0.12f, 0.08f, 0.06f, 0.0f});
    background->SetTransition(platform::ui::ButtonTransition::None);

    auto card = widgets.AddImage(*root, "Card", RectTransform::At({0.5f, 0.5f}, size), "panel/background");
    card->SetRaycastTarget(true);  // taps on the card do not reach the background
    // The header follows the card's width: at the default 980 it is 920 wide.
    auto header = widgets.AddImage(*card, "Header", RectTransform::At({0.5f, 1.0f}, {size.x - 60.0f, 150.0f}, {0.0f, -20.0f}),
                                   "panel/header");
    title_ = widgets.AddLabel(*header, "Title", RectTransform::Stretch(40.0f, 0.0f, 140.0f, 0.0f), 64.0f,
                              platform::core::Color::White(), true);
    title_->SetText(title);
    closeButton_ = widgets.AddButton(*card, "CloseButton", RectTransform::At({1.0f, 1.0f}, {120.0f, 120.0f}, {-40.0f, -10.0f}),
                                     "button/close");
    content_ = card->CreateChild<platform::ui::UiElement>("Content");
    content_->SetTransform(RectTransform::Stretch(40.0f, 40.0f, 40.0f, 200.0f));

    // The card, not the root, is passed as the scaled part, so the background keeps its full size
    // while the card grows.
    behaviour_ = std::make_shared<DefaultPanelView>(DefaultPanelView::Parts{root, card, closeButton_, background}, std::move(tweens));
}

PanelFrame::~PanelFrame() {
    ui_.RemoveCanvas(*canvas_);
}

}  // namespace corvalla::presentation::panels::views
