/*
 * Builds the fixed widgets of the upgrades tab in the constructor and makes component cards on
 * first request. A card is looked up in items_ by component id; a miss creates it, places it in
 * the grid and stores it, so one id keeps one card for the life of the tab. New cards start
 * hidden, so a caller gets the card and then shows it. The details widgets are refreshed together
 * from a single Details value.
 */
#include "presentation/area_management/views/AreaUpgradesTabView.h"

#include "platform/ui/RectTransform.h"

namespace corvalla::presentation::area_management::views {

using platform::render::text::HorizontalAlignment;
using platform::render::text::VerticalAlignment;
using platform::ui::RectTransform;
using ui_kit::views::WidgetBuilder;

namespace {

// Used both across and down, so the column step is 160 + 16 = 176 and the row step 190 + 16 = 206.
constexpr float kGap = 16.0f;

}  // namespace

AreaUpgradesTabView::AreaUpgradesTabView(platform::ui::UiElement& parent,
                                         std::shared_ptr<const WidgetBuilder> widgets)
    : widgets_(std::move(widgets)) {
    const WidgetBuilder& w = *widgets_;
    root_ = parent.CreateChild<platform::ui::UiElement>("UpgradesTab");
    root_->SetTransform(RectTransform::Stretch());
    componentsParent_ = root_->CreateChild<platform::ui::UiElement>("Components");
    // Sized for two rows: 2 * 190 + 16 = 396 high, starting 10 below the top of the tab.
    componentsParent_->SetTransform(
        RectTransform::At({0.5f, 1.0f}, {880.0f, 2 * ComponentItemView::kHeight + kGap}, {0.0f, -10.0f}));

    auto details =
        w.AddImage(*root_, "Details", RectTransform::Stretch(20.0f, 20.0f, 20.0f, 440.0f), "panel/card");
    icon_ = w.AddImage(*details, "Icon", RectTransform::At({0.0f, 1.0f}, {150.0f, 150.0f}, {25.0f, -25.0f}));
    icon_->SetPreserveAspect(true);
    // The four text lines share x = 200, clear of the icon, and each starts 3 units below the one
    // before: the name ends at 25 + 64 = 89 and the level starts at 92.
    name_ = w.AddLabel(*details, "Name", RectTransform::At({0.0f, 1.0f}, {560.0f, 64.0f}, {200.0f, -25.0f}),
                       46.0f, WidgetBuilder::kBrown, true);
    name_->SetAlignment(HorizontalAlignment::Left, VerticalAlignment::Middle);
    level_ = w.AddLabel(*details, "Level", RectTransform::At({0.0f, 1.0f}, {300.0f, 50.0f}, {200.0f, -92.0f}),
                        34.0f, WidgetBuilder::kTerracotta, true);
    level_->SetAlignment(HorizontalAlignment::Left, VerticalAlignment::Middle);
    mainStat_ = w.AddLabel(*details, "MainStat",
                           RectTransform::At({0.0f, 1.0f}, {560.0f, 50.0f}, {200.0f, -145.0f}), 36.0f);
    mainStat_->SetAlignment(HorizontalAlignment::Left, VerticalAlignment::Middle);
    power_ = w.AddLabel(*details, "PowerRequirement",
                        RectTransform::At({0.0f, 1.0f}, {560.0f, 50.0f}, {200.0f, -198.0f}), 36.0f,
                        WidgetBuilder::kTeal);
    power_->SetAlignment(HorizontalAlignment::Left, VerticalAlignment::Middle);
    description_ = w.AddLabel(*details, "Description",
                              RectTransform::At({0.5f, 1.0f}, {780.0f, 100.0f}, {0.0f, -260.0f}), 32.0f,
                              WidgetBuilder::kBrown, false, true);
    upgradeButton_ =
        w.AddButton(*details, "UpgradeButton",
                    RectTransform::At({0.5f, 0.0f}, {380.0f, 130.0f}, {0.0f, 25.0f}), "button/green");
    buttonText_ = w.AddLabel(*upgradeButton_, "Price", RectTransform::Stretch(10.0f, 10.0f, 10.0f, 10.0f),
                             46.0f, platform::core::Color::White(), true);
    ui_kit::views::ButtonView::Settings look;
    look.textTransform = buttonText_;
    look.button = upgradeButton_;
    buttonLook_ = std::make_unique<ui_kit::views::ButtonView>(look);
    // The template's own item is the item of component 1.
    GetComponentItemView(1);
    HideAllComponents();
}

// The position follows from the id, counted from 1: id 7 gives index 6, so column 1 and row 1, x =
// 176 + 20 = 196 and y = -206.
std::shared_ptr<components::IComponentItemView> AreaUpgradesTabView::GetComponentItemView(int componentId) {
    if (auto found = items_.find(componentId); found != items_.end()) {
        return found->second;
    }
    auto item = std::make_shared<ComponentItemView>(*componentsParent_, widgets_, componentId);
    // Ids below 1 are clamped to index 0, so the remainder and division never see a negative
    // number.
    const int index = std::max(0, componentId - 1);
    const float x = static_cast<float>(index % kItemsPerRow) * (ComponentItemView::kWidth + kGap) + 20.0f;
    const float y = -static_cast<float>(index / kItemsPerRow) * (ComponentItemView::kHeight + kGap);
    item->Button()->SetAnchoredPosition({x, y});
    items_.emplace(componentId, item);
    return item;
}

std::shared_ptr<ComponentItemView> AreaUpgradesTabView::FindItem(int componentId) const {
    auto found = items_.find(componentId);
    return found == items_.end() ? nullptr : found->second;
}

// Asking for the item first creates it when needed, so FindItem can't give null here. The second
// lookup is for the concrete type, whose Button is a UI element.
std::shared_ptr<platform::ui::UiElement> AreaUpgradesTabView::GetComponentTutorialParent(int componentId) {
    GetComponentItemView(componentId);
    return FindItem(componentId)->Button();
}

// Hides without erasing, so the cards keep their places and a later Show(true) brings them back.
void AreaUpgradesTabView::HideAllComponents() {
    for (const auto& [id, item] : items_) {
        item->Show(false);
    }
}

void AreaUpgradesTabView::ShowCurrentSelectedComponent(const Details& details) {
    // Kept as a copy so that Shown can report what was last displayed.
    shown_ = details;
    icon_->SetSprite(widgets_->Sprite(details.iconSprite));
    name_->SetText(details.name);
    level_->SetText(details.level);
    power_->SetText(details.powerRequirement);
    // Visibility is separate from the text, which is set either way.
    power_->SetActive(details.showPowerRequirement);
    mainStat_->SetText(details.mainStat);
    buttonText_->SetText(details.upgradeButton);
    description_->SetText(details.description);
}

}  // namespace corvalla::presentation::area_management::views
