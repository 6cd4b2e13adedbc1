/*
 * Builds the card of one room and switches its visual states. The constructor makes the whole
 * element tree with the shared widget builder, and later calls only change texts, the sprite or
 * which parts are active. Two state setters work on the same check mark, button and power label,
 * so the order in which they are called matters: coming-soon first, then bought.
 */
#include "presentation/management/views/BuildItemView.h"

#include "platform/core/Errors.h"
#include "platform/ui/RectTransform.h"
#include "shell/services/localization/LocalizationService.h"

namespace corvalla::presentation::management::views {

using platform::ui::RectTransform;
using ui_kit::views::WidgetBuilder;

BuildItemView::BuildItemView(std::shared_ptr<const WidgetBuilder> sharedWidgets)
    : widgets_(platform::core::RequireNotNull(std::move(sharedWidgets), "widgets")) {
    const WidgetBuilder& widgets = *widgets_;
    // Made without a parent; the category view adopts it.
    root_ = std::make_shared<platform::ui::Image>("BuildItem");
    // root_ is declared as a plain UiElement but was just made as an Image, so the static cast is
    // exact.
    auto card = std::static_pointer_cast<platform::ui::Image>(root_);
    if (const auto* sprite = widgets.Sprite("panel/card")) {
        card->SetSprite(sprite);
        // Only the horizontal borders decide: 12 left and 12 right give 24, hence Sliced, while 0
        // and 0 give Simple.
        card->SetType(sprite->border.left + sprite->border.right > 0 ? platform::ui::ImageType::Sliced
                                                                      : platform::ui::ImageType::Simple);
    }
    // Keeps the card's background out of pointer hits; the purchase button is an element of its
    // own.
    card->SetRaycastTarget(false);
    root_->SetSizeDelta({0.0f, kHeight});

    icon_ = widgets.AddImage(*root_, "Icon", RectTransform::At({0.0f, 0.5f}, {180.0f, 180.0f}, {30.0f, 0.0f}));
    icon_->SetPreserveAspect(true);
    // Title, flavour and power label share the width 430 and the horizontal offset 230, which
    // lines them up on one left edge beside the icon.
    title_ = widgets.AddLabel(*root_, "Title", RectTransform::At({0.0f, 1.0f}, {430.0f, 70.0f}, {230.0f, -20.0f}), 48.0f,
                              WidgetBuilder::kBrown, true);
    title_->SetAlignment(platform::render::text::HorizontalAlignment::Left, platform::render::text::VerticalAlignment::Middle);
    flavour_ = widgets.AddLabel(*root_, "Flavour", RectTransform::At({0.0f, 1.0f}, {430.0f, 100.0f}, {230.0f, -88.0f}), 26.0f,
                                WidgetBuilder::kBrown, false, true);
    flavour_->SetAlignment(platform::render::text::HorizontalAlignment::Left, platform::render::text::VerticalAlignment::Top);
    requiredPower_ = widgets.AddLabel(*root_, "RequiredPower", RectTransform::At({0.0f, 0.0f}, {430.0f, 50.0f}, {230.0f, 15.0f}),
                                      32.0f, WidgetBuilder::kTeal);
    requiredPower_->SetAlignment(platform::render::text::HorizontalAlignment::Left,
                                 platform::render::text::VerticalAlignment::Middle);

    purchaseButton_ = widgets.AddButton(*root_, "PurchaseButton", RectTransform::At({1.0f, 0.5f}, {220.0f, 150.0f}, {-25.0f, 0.0f}),
                                        "button/green");
    // Cost and caption split the button's height of 150: the insets 70 and 10 leave 70 for the
    // cost, 12 and 80 leave 58 for the caption, and the two bands meet without overlapping.
    cost_ = widgets.AddLabel(*purchaseButton_, "Cost", RectTransform::Stretch(8.0f, 70.0f, 8.0f, 10.0f), 36.0f,
                             platform::core::Color::White(), true);
    caption_ = widgets.AddLabel(*purchaseButton_, "Caption", RectTransform::Stretch(8.0f, 12.0f, 8.0f, 80.0f), 32.0f,
                                platform::core::Color::White());
    // The look refers to the cost label and the button, so both have to exist before it is made.
    ui_kit::views::ButtonView::Settings look;
    look.textTransform = cost_;
    look.button = purchaseButton_;
    buttonLook_ = std::make_unique<ui_kit::views::ButtonView>(look);

    checkMark_ = widgets.AddImage(*root_, "CheckMark", RectTransform::At({1.0f, 0.5f}, {120.0f, 120.0f}, {-70.0f, 0.0f}),
                                  "icon/check");
    // A new card starts out as purchasable, with the check mark and the coming-soon label hidden.
    checkMark_->SetActive(false);
    comingSoon_ = widgets.AddLabel(*root_, "ComingSoon", RectTransform::At({1.0f, 0.5f}, {240.0f, 80.0f}, {-15.0f, 0.0f}),
                                   36.0f, WidgetBuilder::kTerracotta, true);
    comingSoon_->SetText(shell::services::localization::LocalizationService::ComingSoon());
    comingSoon_->SetActive(false);
}

void BuildItemView::SetIcon(const std::string& spriteName) {
    icon_->SetSprite(widgets_->Sprite(spriteName));
}

// Call this before SetMaxStateVisible, because it sets the button and the power label without
// regard to whether the room is bought. False here followed by true there leaves just the check
// mark of the three.
void BuildItemView::SetComingSoonVisualsVisible(bool comingSoon) {
    comingSoon_->SetActive(comingSoon);
    // True clears the check mark; false keeps it as it was, since turning it on is left to
    // SetMaxStateVisible.
    checkMark_->SetActive(!comingSoon && checkMark_->ActiveSelf());
    purchaseButton_->SetActive(!comingSoon);
    requiredPower_->SetActive(!comingSoon);
}

// Leaves the coming-soon label alone, so a card that showed it needs
// SetComingSoonVisualsVisible(false) first.
void BuildItemView::SetMaxStateVisible(bool bought) {
    checkMark_->SetActive(bought);
    purchaseButton_->SetActive(!bought);
    requiredPower_->SetActive(!bought);
}

}  // namespace corvalla::presentation::management::views
