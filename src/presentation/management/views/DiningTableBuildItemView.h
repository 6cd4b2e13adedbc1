#pragma once

#include <memory>
#include <string>

#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "presentation/management/IDiningTableBuildItemView.h"
#include "presentation/ui_kit/views/ButtonView.h"
#include "presentation/ui_kit/views/WidgetBuilder.h"

namespace corvalla::presentation::management::views {

// A card of the build panel for one table type: icon, name, flavour, how many of the slots are
// bought, the next table's price on the button, or a check mark once every slot is bought. A
// divider under the card shows while another card follows it.
class DiningTableBuildItemView final : public IDiningTableBuildItemView {
public:
    static constexpr float kHeight = 250.0f;

    explicit DiningTableBuildItemView(std::shared_ptr<const ui_kit::views::WidgetBuilder> widgets);

    void SetTitle(const std::string& text) override { title_->SetText(text); }
    void SetFlavour(const std::string& text) override { flavour_->SetText(text); }
    void SetCost(const std::string& text) override { cost_->SetText(text); }
    void SetAmountOutOfMax(const std::string& text) override { amount_->SetText(text); }
    void SetPower(const std::string& text) override { power_->SetText(text); }
    void SetIcon(const std::string& spriteName) override;
    std::shared_ptr<ui_kit::IButton> PurchaseButton() const override { return purchaseButton_; }
    void SetMaxStateVisible(bool full) override;

    const std::shared_ptr<platform::ui::UiElement>& Root() const { return root_; }
    const std::shared_ptr<ui_kit::views::ReactiveButton>& Button() const { return purchaseButton_; }
    // Shows the divider unless this card is its parent's last child.
    void RefreshDivider();

private:
    std::shared_ptr<const ui_kit::views::WidgetBuilder> widgets_;
    std::shared_ptr<platform::ui::UiElement> root_;
    std::shared_ptr<platform::ui::Image> icon_;
    std::shared_ptr<platform::ui::Image> checkMark_;
    std::shared_ptr<platform::ui::Image> divider_;
    std::shared_ptr<platform::ui::Label> title_;
    std::shared_ptr<platform::ui::Label> flavour_;
    std::shared_ptr<platform::ui::Label> amount_;
    std::shared_ptr<platform::ui::Label> power_;
    std::shared_ptr<platform::ui::Label> cost_;
    std::shared_ptr<ui_kit::views::ReactiveButton> purchaseButton_;
    std::unique_ptr<ui_kit::views::ButtonView> buttonLook_;
};

}  // namespace corvalla::presentation::management::views
