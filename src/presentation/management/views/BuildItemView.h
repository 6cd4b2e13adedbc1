/*
 * Declares the card that turns the calls of a room item into changes of labels, images and a
 * button. The element tree is built once in the constructor, and the setters work on the handles
 * kept from it. Whoever lists the card places Root(), while the item's logic sees just the
 * IBuildItemView side.
 */
#pragma once

#include <memory>
#include <string>

#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "presentation/management/IBuildItemView.h"
#include "presentation/ui_kit/views/ButtonView.h"
#include "presentation/ui_kit/views/WidgetBuilder.h"

namespace corvalla::presentation::management::views {

// A card of the build panel for one room: icon, name, flavour, power need, price and a Build
// button, or a check mark once bought, or "Coming soon".
class BuildItemView final : public IBuildItemView {
public:
    // The constructor gives the root this height; it is public so that a list can use it too.
    static constexpr float kHeight = 250.0f;

    // The builder must not be null.
    explicit BuildItemView(std::shared_ptr<const ui_kit::views::WidgetBuilder> widgets);

    void SetTitle(const std::string& text) override { title_->SetText(text); }
    void SetFlavour(const std::string& text) override { flavour_->SetText(text); }
    void SetRequiredPower(const std::string& text) override { requiredPower_->SetText(text); }
    void SetCost(const std::string& text) override { cost_->SetText(text); }
    void SetButtonCaption(const std::string& text) override { caption_->SetText(text); }
    void SetIcon(const std::string& spriteName) override;
    // This, the tutorial anchor and Button() hand out the same element under three types.
    std::shared_ptr<ui_kit::IButton> PurchaseButton() const override { return purchaseButton_; }
    std::shared_ptr<platform::ui::UiElement> PurchaseButtonTutorialAnchor() const override {
        return purchaseButton_;
    }
    void SetComingSoonVisualsVisible(bool comingSoon) override;
    void SetMaxStateVisible(bool bought) override;

    // The card, to be placed in a list.
    const std::shared_ptr<platform::ui::UiElement>& Root() const { return root_; }
    const std::shared_ptr<ui_kit::views::ReactiveButton>& Button() const { return purchaseButton_; }
    const std::shared_ptr<platform::ui::Label>& Title() const { return title_; }

private:
    // Kept after construction because SetIcon looks up sprites by name in it.
    std::shared_ptr<const ui_kit::views::WidgetBuilder> widgets_;
    std::shared_ptr<platform::ui::UiElement> root_;
    // Direct handles to the parts under root_, so that the setters need not search the tree.
    std::shared_ptr<platform::ui::Image> icon_;
    std::shared_ptr<platform::ui::Image> checkMark_;
    std::shared_ptr<platform::ui::Label> title_;
    std::shared_ptr<platform::ui::Label> flavour_;
    std::shared_ptr<platform::ui::Label> requiredPower_;
    std::shared_ptr<platform::ui::Label> cost_;
    std::shared_ptr<platform::ui::Label> caption_;
    std::shared_ptr<platform::ui::Label> comingSoon_;
    std::shared_ptr<ui_kit::views::ReactiveButton> purchaseButton_;
    // Declared last and therefore destroyed first, before this object lets go of the label and the
    // button it was given.
    std::unique_ptr<ui_kit::views::ButtonView> buttonLook_;
};

}  // namespace corvalla::presentation::management::views
