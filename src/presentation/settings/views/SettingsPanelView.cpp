/*
 * Builds the settings panel's widgets once, during construction, and offers the switch's value as
 * a stream. The public constructor makes the frame and passes it to the private one, which fills
 * the frame's content with the sound row and three link buttons. The switch's colour and caption
 * are first drawn from its own state; nothing here subscribes to the switch, so later changes to
 * them have to come through the setters.
 */
#include "presentation/settings/views/SettingsPanelView.h"

#include "platform/rx/Observable.h"
#include "platform/ui/RectTransform.h"
#include "shell/services/localization/LocalizationService.h"

namespace corvalla::presentation::settings::views {

using platform::ui::RectTransform;
using shell::services::localization::LocalizationService;

// Delegates so that the frame exists before the base class is set up: PanelView needs the frame's
// behaviour, and a base is initialised ahead of the frame_ member.
SettingsPanelView::SettingsPanelView(std::shared_ptr<platform::ui::UiSystem> ui,
                                     std::shared_ptr<ui_kit::views::WidgetBuilder> widgets,
                                     std::shared_ptr<platform::tween::TweenRunner> tweens)
    : SettingsPanelView(*widgets, std::make_unique<panels::views::PanelFrame>(
                                      *ui, *widgets, std::move(tweens), "SettingsPanel",
                                      LocalizationService::SettingsPanelTitle(), platform::core::Vector2{900.0f, 1100.0f})) {}

// The base initialiser reads frame->Behaviour() while the parameter still owns the frame; only
// afterwards does frame_ take it over and leave the parameter empty.
SettingsPanelView::SettingsPanelView(const ui_kit::views::WidgetBuilder& widgets,
                                     std::unique_ptr<panels::views::PanelFrame> frame)
    : PanelView("SettingsPanel", frame->Behaviour()), frame_(std::move(frame)) {
    auto& content = frame_->Content();
    auto name = widgets.AddLabel(content, "SoundLabel", RectTransform::At({0.0f, 1.0f}, {360.0f, 140.0f}, {80.0f, -120.0f}),
                                 64.0f, ui_kit::views::WidgetBuilder::kBrown, true);
    name->SetText(LocalizationService::SoundSetting());

    soundToggle_ = content.CreateChild<platform::ui::Toggle>("SoundToggle");
    soundToggle_->SetTransform(RectTransform::At({1.0f, 1.0f}, {300.0f, 140.0f}, {-80.0f, -120.0f}));
    // Without the sprite the switch keeps its default look and still works.
    if (const auto* sprite = widgets.Sprite("button/green")) {
        soundToggle_->SetSprite(sprite);
        // Slicing needs a border to keep unstretched: left 20 and right 20 add up to 40 and give
        // Sliced, 0 and 0 give Simple.
        soundToggle_->SetType(sprite->border.left + sprite->border.right > 0 ? platform::ui::ImageType::Sliced
                                                                             : platform::ui::ImageType::Simple);
    }
    soundToggleText_ = widgets.AddLabel(*soundToggle_, "SoundToggleText", RectTransform::Stretch(), 56.0f,
                                        platform::core::Color::White(), true);
    // Makes the row consistent before a controller has touched it. The toggle must already exist
    // here, as the setter dereferences it.
    SetSoundToggleColor(soundToggle_->IsOn());
    soundToggleText_->SetText(soundToggle_->IsOn() ? LocalizationService::On() : LocalizationService::Off());

    // The buttons are 130 high and their y values step by 160 (-340, -500, -660), which leaves 30
    // between neighbours; a fourth in the same rhythm would go to -820.
    const auto linkButton = [&](std::string buttonName, float y, const std::string& caption) {
        return widgets.AddButton(content, std::move(buttonName), RectTransform::At({0.5f, 1.0f}, {640.0f, 130.0f}, {0.0f, y}),
                                 "button/mustard", caption, 46.0f);
    };
    privacyPolicyButton_ = linkButton("PrivacyPolicyButton", -340.0f, LocalizationService::PrivacyPolicy());
    termsAndConditionsButton_ = linkButton("TermsAndConditionsButton", -500.0f, LocalizationService::TermsAndConditions());
    imprintButton_ = linkButton("ImprintButton", -660.0f, LocalizationService::Imprint());
}

platform::rx::Observable<bool> SettingsPanelView::SoundToggle() const {
    // The toggle's reactive value: its current value on subscription, then each change.
    return platform::rx::Observable<bool>(soundToggle_->IsOnChanged());
}

}  // namespace corvalla::presentation::settings::views
