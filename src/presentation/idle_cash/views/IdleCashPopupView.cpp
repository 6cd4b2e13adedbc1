/*
 * Builds the pop-up's widgets once, in the constructor; the setters afterwards change their text,
 * sprites and state. The rows hang from the top of the frame's content at falling y offsets, while
 * the continue button is anchored to the bottom. The two ad flags meet in RefreshWatchButton, so
 * their setters can be called in either order. The staff line does depend on order: SetStaffFired
 * picks one of two texts that must have been stored before it.
 */
#include "presentation/idle_cash/views/IdleCashPopupView.h"

#include <string>

#include "platform/ui/RectTransform.h"
#include "shell/services/localization/LocalizationService.h"

namespace corvalla::presentation::idle_cash::views {

using economy::staff::StaffType;
using platform::core::Color;
using platform::ui::RectTransform;
using ui_kit::views::WidgetBuilder;

namespace {
constexpr const char* kName = "IdleCashPopup";
// Sets both the left-to-right order of the icons and which types count. A type that is not listed
// here gets no icon, and its losses do not turn the staff line to the failed text.
constexpr StaffType kStaffTypes[] = {StaffType::Waiter, StaffType::Cleaner, StaffType::Chef, StaffType::Host};
constexpr Color kProfitGreen{0.29f, 0.6f, 0.3f, 1.0f};
}  // namespace

// Delegates so that the frame exists before the PanelView base, which needs the frame's behaviour.
// ui and widgets are copied, not moved, because the same argument list also dereferences them and
// its order of evaluation is not fixed.
IdleCashPopupView::IdleCashPopupView(std::shared_ptr<platform::ui::UiSystem> ui, std::shared_ptr<WidgetBuilder> widgets,
                                     std::shared_ptr<platform::tween::TweenRunner> tweens)
    : IdleCashPopupView(ui, widgets,
                        std::make_unique<panels::views::PanelFrame>(*ui, *widgets, std::move(tweens), kName, "",
                                                                    platform::core::Vector2{940.0f, 1400.0f})) {}

// The base is initialised first and reads the frame through the parameter; only afterwards is the
// parameter moved into frame_.
IdleCashPopupView::IdleCashPopupView(std::shared_ptr<platform::ui::UiSystem> ui, std::shared_ptr<WidgetBuilder> widgets,
                                     std::unique_ptr<panels::views::PanelFrame> frame)
    : PanelView(kName, frame->Behaviour()), ui_(std::move(ui)), widgets_(std::move(widgets)), frame_(std::move(frame)) {
    const auto& w = *widgets_;
    frame_->CloseButton()->SetActive(false);
    auto& content = frame_->Content();
    // Anchored to the top centre, so a more negative y is lower. Rows 70 high at -10 and -90 leave
    // a gap of 10.
    auto row = [](float y, float height) { return RectTransform::At({0.5f, 1.0f}, {800.0f, height}, {0.0f, y}); };

    idleTime_ = w.AddLabel(content, "IdleTime", row(-10.0f, 70.0f), 44.0f, WidgetBuilder::kTeal, true);
    balanceTitle_ = w.AddLabel(content, "BalanceTitle", row(-90.0f, 70.0f), 44.0f);
    earned_ = w.AddLabel(content, "Earned", row(-170.0f, 70.0f), 48.0f);
    spent_ = w.AddLabel(content, "Spent", row(-250.0f, 70.0f), 48.0f);
    totalOutline_ = w.AddImage(content, "TotalOutline", row(-340.0f, 110.0f), "bar/profit");
    profit_ = w.AddLabel(*totalOutline_, "Profit", RectTransform::Stretch(20.0f, 0.0f, 20.0f, 0.0f), 60.0f, Color::White(),
                         true);

    staffLine_ = w.AddLabel(content, "PaymentText", row(-480.0f, 70.0f), 40.0f, WidgetBuilder::kBrown, false, true);
    staffRow_ = content.CreateChild<platform::ui::UiElement>("StaffFired");
    staffRow_->SetTransform(row(-560.0f, 110.0f));
    // The four icons land at x = -300, -100, 100 and 300, evenly about the row's centre. Another
    // staff type would need a new start and step.
    float x = -300.0f;
    for (StaffType type : kStaffTypes) {
        // The name serves as the element's name and as the end of the sprite path, so each listed
        // type needs a sprite under "staff/" with that name.
        std::string name = shell::services::localization::LocalizationService::StaffName(type);
        auto icon = w.AddImage(*staffRow_, name, RectTransform::At({0.5f, 0.5f}, {100.0f, 100.0f}, {x, 0.0f}),
                               "staff/" + name);
        icon->SetPreserveAspect(true);
        staffCounts_[type] = w.AddLabel(*icon, "Count", RectTransform::At({1.0f, 0.0f}, {80.0f, 50.0f}, {30.0f, 0.0f}), 40.0f,
                                        WidgetBuilder::kTerracotta, true);
        staffIcons_[type] = icon;
        icon->SetActive(false);
        x += 200.0f;
    }

    adLabel_ = w.AddLabel(content, "DoubleIdleCashAdLabel", row(-720.0f, 70.0f), 42.0f, WidgetBuilder::kBrown, false, true);
    watchButton_ = w.AddButton(content, "WatchAdButton", row(-810.0f, 140.0f), "button/green", " ", 48.0f);
    // row() made it 800 wide; this narrows it to the continue button's size.
    watchButton_->SetSizeDelta({480.0f, 140.0f});
    watchText_ = watchButton_->FindAs<platform::ui::Label>("Caption");
    // Overlaps the watch button: y -840 and height 80 against y -810 and height 140. Neither one's
    // visibility setter touches the other, so the caller switches both.
    bonusProfit_ = w.AddLabel(content, "BonusProfit", row(-840.0f, 80.0f), 52.0f, kProfitGreen, true);
    bonusProfit_->SetActive(false);
    continueButton_ = w.AddButton(content, "ContinueButton", RectTransform::At({0.5f, 0.0f}, {480.0f, 140.0f}, {0.0f, 20.0f}),
                                  "button/mustard", " ", 52.0f);
    continueText_ = continueButton_->FindAs<platform::ui::Label>("Caption");
    // Both flags are still false here, so the button starts out not interactable.
    RefreshWatchButton();
}

void IdleCashPopupView::SetTotalOutlineSprite(const std::string& spriteName) {
    totalOutline_->SetSprite(widgets_->Sprite(spriteName));
}

void IdleCashPopupView::SetIsAdAvailable(bool available) {
    adAvailable_ = available;
    RefreshWatchButton();
}

void IdleCashPopupView::SetIsAdButtonVisible(bool visible) {
    watchButton_->SetActive(visible);
    adLabel_->SetActive(visible);
}

void IdleCashPopupView::SetWatchAdButtonInteractable(bool interactable) {
    adInteractable_ = interactable;
    RefreshWatchButton();
}

// A type missing from the map counts as 0. With {Waiter: 2, Chef: 0} only the waiter's icon shows,
// with "x2", and the row and the failed text appear. With an empty map the row is hidden and the
// successful text is used.
void IdleCashPopupView::SetStaffFired(const std::map<StaffType, int>& staffFired) {
    bool anyFired = false;
    for (StaffType type : kStaffTypes) {
        auto found = staffFired.find(type);
        int count = found != staffFired.end() ? found->second : 0;
        staffIcons_.at(type)->SetActive(count > 0);
        // Appended rather than "x" + text: g++ 12 at -O3 sees an overlap in the latter that is not there.
        std::string countText = "x";
        countText += std::to_string(count);
        staffCounts_.at(type)->SetText(countText);
        anyFired = anyFired || count > 0;
    }
    staffRow_->SetActive(anyFired);
    // The chosen text is copied into the label now, so a payment text set later shows only after
    // another call.
    staffLine_->SetText(anyFired ? paymentFailed_ : paymentSuccessful_);
}

// The video can be watched while one is available and the pop-up allows it.
void IdleCashPopupView::RefreshWatchButton() {
    watchButton_->SetInteractable(adAvailable_ && adInteractable_);
}

}  // namespace corvalla::presentation::idle_cash::views
