/*
 * Builds the whole HUD in code on one screen canvas: the constructor places the widgets region by
 * region and wraps them in the small views that the getters hand to the feature controllers. The
 * clock and stars depend on what the process can draw, so BuildClockAndStars makes either drawn or
 * headless versions, and the getters return whichever exists. The canvas is laid out several times
 * on the way, because some views are built on elements that must already have their place. The
 * destructor removes the canvas.
 */
#include "presentation/hud/views/HudView.h"

#include "platform/ui/RectTransform.h"

namespace corvalla::presentation::hud::views {

using platform::core::Color;
using platform::ui::RectTransform;
using ui_kit::views::WidgetBuilder;

namespace {
// Distance from the screen edges, shared by the corner widgets so that they line up.
constexpr float kMargin = 30.0f;
constexpr float kSmallButton = 130.0f;
}  // namespace

// The order matters: root_ must exist before any widget, and topCentre_ before BuildClockAndStars,
// which adds its slots to it.
HudView::HudView(std::shared_ptr<platform::ui::UiSystem> ui, std::shared_ptr<WidgetBuilder> widgets,
                 std::shared_ptr<platform::tween::TweenRunner> tweens, const HudClockParts& clock)
    : ui_(std::move(ui)), widgets_(std::move(widgets)), tweens_(std::move(tweens)) {
    const auto& w = *widgets_;
    canvas_ = ui_->CreateScreenCanvas("Hud", kSortOrder);
    root_ = canvas_->CreateChild<platform::ui::UiElement>("Hud");
    root_->SetTransform(RectTransform::Stretch());

    // Top left: the cash, the boost button below it.
    auto cashPill = w.AddImage(
        *root_, "Cash", RectTransform::At({0.0f, 1.0f}, {340.0f, 110.0f}, {kMargin, -kMargin}), "hud/pill");
    auto cashText = w.AddLabel(*cashPill, "CashText", RectTransform::Stretch(24.0f, 0.0f, 24.0f, 0.0f), 56.0f,
                               WidgetBuilder::kBrown, true);
    resourcesHudView_ = std::make_shared<views::ResourcesHudView>(cashText);
    auto boost = root_->CreateChild<platform::ui::UiElement>("AdCampaign");
    // The 170 down is the 30 margin, the cash pill's 110 height and another 30 as a gap.
    boost->SetTransform(RectTransform::At({0.0f, 1.0f}, {220.0f, 260.0f}, {kMargin, -170.0f}));
    adCampaignHudButtonView_ = std::make_shared<ad_campaign::views::AdCampaignHudButtonView>(*boost, w);

    // Top right: settings, feedback, and the debug savegame list in debug builds.
    auto topRight = [](float row) {
        // Each row lies 130 + 20 = 150 lower than the one before, so rows 0, 1 and 2 sit at -30,
        // -180 and -330.
        return RectTransform::At({1.0f, 1.0f}, {kSmallButton, kSmallButton},
                                 {-kMargin, -kMargin - row * (kSmallButton + 20.0f)});
    };
    settingsButton_ = w.AddButton(*root_, "SettingsButton", topRight(0), "button/round_teal");
    w.AddImage(*settingsButton_, "Icon", RectTransform::Stretch(26.0f, 26.0f, 26.0f, 26.0f), "icon/settings");
    feedbackButton_ = w.AddButton(*root_, "FeedbackButton", topRight(1), "button/round_teal");
    w.AddImage(*feedbackButton_, "Icon", RectTransform::Stretch(26.0f, 26.0f, 26.0f, 26.0f), "icon/feedback");
    cheatSavegamesButton_ = w.AddButton(*root_, "CheatSavegamesButton", topRight(2), "button/round_grey");
    w.AddImage(*cheatSavegamesButton_, "Icon", RectTransform::Stretch(26.0f, 26.0f, 26.0f, 26.0f),
               "icon/debug");
    // Starts hidden, so it does not appear unless SetDebugEnabled turns it on.
    cheatSavegamesButton_->SetActive(false);

    // The top row's middle, between the cash and the round buttons: the clock, the stars under it
    // (below the cash's height, as they are wider than the gap) and the power under the stars.
    topCentre_ = root_->CreateChild<platform::ui::UiElement>("TopCentre");
    topCentre_->SetTransform(RectTransform::At({0.5f, 1.0f}, {500.0f, 400.0f}, {0.0f, -kMargin}));
    BuildClockAndStars(clock);

    // Anchored to the bottom of the 400 high centre block, so changing that height moves the power
    // display.
    auto power = w.AddImage(*topCentre_, "PowerConsumption", RectTransform::At({0.5f, 0.0f}, {300.0f, 90.0f}),
                            "hud/pill");
    powerConsumptionView_ = std::make_shared<views::PowerConsumptionHudView>(
        w.AddLabel(*power, "PowerText", RectTransform::Stretch(16.0f, 0.0f, 16.0f, 0.0f), 44.0f,
                   WidgetBuilder::kBrown, true));

    // The staff-quit notice and the toasts under the top row.
    auto notice = w.AddImage(*root_, "StaffFiredNotification",
                             RectTransform::At({0.5f, 1.0f}, {860.0f, 300.0f}, {0.0f, -460.0f}),
                             "panel/toast", WidgetBuilder::kTerracotta);
    auto firedText =
        w.AddLabel(*notice, "FiredText", RectTransform::At({0.5f, 1.0f}, {800.0f, 120.0f}, {0.0f, -16.0f}),
                   38.0f, Color::White(), true, true);
    // The heading takes the top 16 + 120 = 136 of the notice; the inset of 140 keeps this text
    // just below it.
    auto firedByAreaText =
        w.AddLabel(*notice, "FiredByAreaText", RectTransform::Stretch(30.0f, 16.0f, 30.0f, 140.0f), 40.0f,
                   Color::White(), false, true);
    staffFiredNotificationView_ = std::make_shared<views::StaffFiredNotificationView>(
        views::StaffFiredNotificationView::Parts{notice, firedText, firedByAreaText}, tweens_);
    // A plain element without an image: the toast view is given it as the place to put its toasts.
    auto toasts = root_->CreateChild<platform::ui::UiElement>("IngameNotifications");
    toasts->SetTransform(RectTransform::At({0.5f, 1.0f}, {800.0f, 600.0f}, {0.0f, -780.0f}));
    ingameNotificationView_ = std::make_shared<views::IngameNotificationView>(toasts, widgets_, tweens_);

    // The right edge: the bubbles slide in from beyond it.
    instantCashBubbleView_ = MakeBubble("InstantCashBubble", 0.62f, "icon/vip_1");
    timeSkipBubbleView_ = MakeBubble("TimeSkipBubble", 0.52f, "icon/moon");

    // Bottom right: the build button with its alert badge.
    openManagementPanel_ =
        w.AddButton(*root_, "OpenManagementPanel",
                    RectTransform::At({1.0f, 0.0f}, {190.0f, 190.0f}, {-kMargin, kMargin + 40.0f}),
                    "button/round_mustard");
    w.AddImage(*openManagementPanel_, "Icon", RectTransform::Stretch(36.0f, 36.0f, 36.0f, 36.0f),
               "icon/build");
    managementPanelAlertParent_ =
        w.AddImage(*openManagementPanel_, "Alert",
                   RectTransform::At({1.0f, 1.0f}, {70.0f, 70.0f}, {10.0f, 10.0f}), "hud/alertBadge");
    // No alert shows until SetManagementPanelAlert is called with true.
    managementPanelAlertParent_->SetActive(false);
    // Covers what was added since the last layout inside MakeBubble, namely the build button with
    // its icon and badge.
    canvas_->LayoutNow();
}

// The canvas belongs to the UI system as well, so dropping the pointer alone would not take the
// HUD off the screen.
HudView::~HudView() {
    ui_->RemoveCanvas(*canvas_);
}

void HudView::BuildClockAndStars(const HudClockParts& clock) {
    // Both are needed: the layouter for the clock's text and the scene for the object that carries
    // the light. With either one missing, the headless pair stands in, so the controllers still
    // get views to drive.
    if (clock.layouter == nullptr || clock.scene == nullptr) {
        headlessGameTime_ = std::make_shared<economy::game_time::HeadlessGameTimeView>();
        headlessStars_ = std::make_shared<economy::stars::HeadlessStarsView>();
        return;
    }
    // Each view places itself at a corner of the element it is built under, with its own margin;
    // the slots centre them.
    auto clockSlot = topCentre_->CreateChild<platform::ui::UiElement>("GameTime");
    clockSlot->SetTransform(RectTransform::At({0.5f, 1.0f}, {402.0f, 126.0f}, {0.0f, 36.0f}));
    auto starsSlot = topCentre_->CreateChild<platform::ui::UiElement>("Stars");
    starsSlot->SetTransform(RectTransform::At({0.5f, 1.0f}, {502.0f, 166.0f}, {0.0f, -84.0f}));
    // The slots need their final rectangles before the clock face and the stars are built on them.
    canvas_->LayoutNow();

    // The light is drawn in the world, so the view sits on an object of the game scene.
    gameTimeObject_ = clock.scene->CreateObject("GameTime");
    // One component serves as both clock view and light view, which is why two getters return it.
    gameTimeView_ = gameTimeObject_->AddComponent<economy::game_time::views::GameTimeView>(
        tweens_, clock.lightTransitionDurationSeconds);
    gameTimeView_->BuildClockFace(*clockSlot, clock.layouter, widgets_->Atlases().get());
    starsView_ =
        std::make_shared<economy::stars::views::StarsView>(*starsSlot, widgets_->Atlases().get(), tweens_);
}

// The constructor fills exactly one of the two members, so the caller gets a usable view in either
// case.
std::shared_ptr<economy::game_time::IGameTimeClockView> HudView::GameTimeClockView() const {
    if (gameTimeView_ != nullptr) {
        return gameTimeView_;
    }
    return headlessGameTime_;
}

// Returns the same object as GameTimeClockView, under its other interface.
std::shared_ptr<economy::game_time::IGameTimePhaseView> HudView::GameTimePhaseView() const {
    if (gameTimeView_ != nullptr) {
        return gameTimeView_;
    }
    return headlessGameTime_;
}

std::shared_ptr<economy::stars::IStarsView> HudView::StarsView() const {
    if (starsView_ != nullptr) {
        return starsView_;
    }
    return headlessStars_;
}

// Makes one side bubble: a slot fixed to the right edge, a button filling it and an icon inside.
// The view returned moves the button, while the slot keeps the resting place.
std::shared_ptr<ui_kit::views::BubbleView> HudView::MakeBubble(const char* name, float anchorY,
                                                               const char* icon) {
    const auto& w = *widgets_;
    auto slot = root_->CreateChild<platform::ui::UiElement>(name);
    slot->SetTransform(RectTransform::At({1.0f, anchorY}, {200.0f, 170.0f}));
    auto button = w.AddButton(*slot, "Bubble", RectTransform::Stretch(), "bubble/side");
    auto iconImage = w.AddImage(*button, "Icon", RectTransform::Stretch(50.0f, 25.0f, 30.0f, 25.0f), icon);
    // The icons differ in shape and would otherwise be stretched to the inset area.
    iconImage->SetPreserveAspect(true);
    // Laid out before the bubble view is made, so that it starts from a button with a real size
    // and position.
    canvas_->LayoutNow();
    return std::make_shared<ui_kit::views::BubbleView>(
        ui_kit::views::BubbleView::Parts{button, button, iconImage}, tweens_, w.Atlases(),
        std::string(WidgetBuilder::kUiAtlas));
}

}  // namespace corvalla::presentation::hud::views
