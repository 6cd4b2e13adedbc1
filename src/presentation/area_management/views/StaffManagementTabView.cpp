/*
 * Lays out the staff tab in the constructor and then updates the portraits through three loops.
 * The portraits keep a fixed number and order, and each loop handles one aspect: the sprite, how
 * many are visible, or how many are coloured as taken. The aspects are independent, so the three
 * methods can be called in any order.
 */
#include "presentation/area_management/views/StaffManagementTabView.h"

#include "platform/ui/RectTransform.h"
#include "shell/services/localization/LocalizationService.h"

namespace corvalla::presentation::area_management::views {

using platform::ui::RectTransform;
using shell::services::localization::LocalizationService;
using ui_kit::views::WidgetBuilder;

StaffManagementTabView::StaffManagementTabView(platform::ui::UiElement& parent,
                                               std::shared_ptr<const WidgetBuilder> widgets)
    : widgets_(std::move(widgets)) {
    const WidgetBuilder& w = *widgets_;
    root_ = w.AddImage(parent, "StaffTab", RectTransform::Stretch(20.0f, 20.0f, 20.0f, 10.0f), "panel/card");
    staffType_ =
        w.AddLabel(*root_, "StaffType", RectTransform::At({0.5f, 1.0f}, {800.0f, 70.0f}, {0.0f, -20.0f}),
                   52.0f, WidgetBuilder::kBrown, true);
    constexpr float kPortrait = 120.0f;
    constexpr float kPortraitGap = 12.0f;
    // 6 portraits of 120 and 5 gaps of 12 make a row of 780.
    const float rowWidth = kPositions * kPortrait + (kPositions - 1) * kPortraitGap;
    for (int i = 0; i < kPositions; ++i) {
        // Measured from the middle of the tab to the middle of the portrait: the first lands at
        // -390 + 60 = -330 and, with steps of 132, the last at 330.
        const float x =
            -rowWidth / 2.0f + kPortrait / 2.0f + static_cast<float>(i) * (kPortrait + kPortraitGap);
        auto portrait = w.AddImage(*root_, "Position" + std::to_string(i),
                                   RectTransform::At({0.5f, 1.0f}, {kPortrait, kPortrait}, {x, -110.0f}));
        portrait->SetPreserveAspect(true);
        portraits_.push_back(std::move(portrait));
    }
    dailyWage_ = w.AddLabel(*root_, "DailyWage",
                            RectTransform::At({0.5f, 1.0f}, {800.0f, 56.0f}, {0.0f, -260.0f}), 40.0f);
    totalWages_ = w.AddLabel(*root_, "TotalDailyWages",
                             RectTransform::At({0.5f, 1.0f}, {800.0f, 56.0f}, {0.0f, -320.0f}), 40.0f);
    attendsTo_ =
        w.AddLabel(*root_, "AttendsTo", RectTransform::At({0.5f, 1.0f}, {800.0f, 56.0f}, {0.0f, -380.0f}),
                   40.0f, WidgetBuilder::kTeal);

    // The two 300 wide buttons are centred 190 to either side of the middle, so each stops 190 -
    // 150 = 40 short of it and the gap is 80.
    fire_ =
        w.AddButton(*root_, "FireButton", RectTransform::At({0.5f, 0.0f}, {300.0f, 140.0f}, {-190.0f, 30.0f}),
                    "button/terracotta", LocalizationService::Fire(), 46.0f);
    hire_ = w.AddButton(*root_, "HireButton",
                        RectTransform::At({0.5f, 0.0f}, {300.0f, 140.0f}, {190.0f, 30.0f}), "button/green");
    // The hire button carries two labels, so its caption is added separately, with an inset of 70
    // that leaves room for the cost.
    auto hireCaption = w.AddLabel(*hire_, "Caption", RectTransform::Stretch(8.0f, 70.0f, 8.0f, 10.0f), 44.0f,
                                  platform::core::Color::White(), true);
    hireCaption->SetText(LocalizationService::Hire());
    hireCost_ = w.AddLabel(*hire_, "HireCost", RectTransform::Stretch(8.0f, 12.0f, 8.0f, 76.0f), 34.0f,
                           platform::core::Color::White());
    ui_kit::views::ButtonView::Settings hireLook;
    hireLook.textTransform = hireCaption;
    hireLook.button = hire_;
    hireLook_ = std::make_unique<ui_kit::views::ButtonView>(hireLook);
    // No textTransform is set, because the fire caption is passed to AddButton and there is no
    // separate label at hand.
    ui_kit::views::ButtonView::Settings fireLook;
    fireLook.button = fire_;
    fireLook_ = std::make_unique<ui_kit::views::ButtonView>(fireLook);
}

void StaffManagementTabView::SetStaffSprite(const std::string& spriteName) {
    // Looked up once and given to hidden portraits too, so a position shown later already has the
    // sprite.
    const auto* sprite = widgets_->Sprite(spriteName);
    for (const auto& portrait : portraits_) {
        portrait->SetSprite(sprite);
    }
}

void StaffManagementTabView::UpdateVisibleStaffSprites(int maxAmountOfStaff) {
    for (std::size_t i = 0; i < portraits_.size(); ++i) {
        // With 4 positions allowed, indexes 0 to 3 are shown; above 6 shows all and 0 or less
        // shows none. The cast keeps the comparison signed, or a negative count would turn into a
        // huge one.
        portraits_[i]->SetActive(static_cast<int>(i) < maxAmountOfStaff);
    }
}

void StaffManagementTabView::UpdateStaffSprites(int ownedStaff) {
    for (std::size_t i = 0; i < portraits_.size(); ++i) {
        // With 2 owned, indexes 0 and 1 are white and the rest get kFreePosition, hidden or not.
        portraits_[i]->SetColor(static_cast<int>(i) < ownedStaff ? platform::core::Color::White()
                                                                 : kFreePosition);
    }
}

}  // namespace corvalla::presentation::area_management::views
