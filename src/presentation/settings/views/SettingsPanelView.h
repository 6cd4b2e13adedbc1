/*
 * Holds the settings panel's widgets and exposes them in two ways: as plain values and button
 * interfaces through ISettingsPanelView, and as concrete widgets through the extra accessors. The
 * constructors create the widgets and no method replaces them, so the setters write to them
 * without null checks. The switch, its caption and its colour are set by three separate calls, and
 * a caller that changes one must bring the others along to keep the row consistent.
 */
#pragma once

#include <memory>
#include <string>

#include "platform/tween/TweenRunner.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiSystem.h"
#include "presentation/panels/views/PanelFrame.h"
#include "presentation/panels/views/PanelView.h"
#include "presentation/settings/ISettingsPanelView.h"
#include "presentation/ui_kit/views/ReactiveButton.h"
#include "presentation/ui_kit/views/WidgetBuilder.h"

namespace corvalla::presentation::settings::views {

// The settings panel drawn: the shared panel frame with a sound row (its name and an ON/OFF
// switch) and the three buttons of the legal pages below.
class SettingsPanelView final : public panels::views::PanelView, public ISettingsPanelView {
public:
    // The switch's green art as it is while on, greyed while off.
    static constexpr platform::core::Color kToggleOnColor = platform::core::Color::White();
    // Equal red, green and blue dim the art evenly, and alpha 1 keeps it opaque.
    static constexpr platform::core::Color kToggleOffColor{0.45f, 0.45f, 0.45f, 1.0f};

    // Both ui and widgets are dereferenced while the frame is built, so neither may be null. The
    // builder is needed only during construction and is not kept.
    SettingsPanelView(std::shared_ptr<platform::ui::UiSystem> ui, std::shared_ptr<ui_kit::views::WidgetBuilder> widgets,
                      std::shared_ptr<platform::tween::TweenRunner> tweens);

    platform::rx::Observable<bool> SoundToggle() const override;
    // Writes to the switch alone; the caption and colour have their own setters.
    void SetSoundToggle(bool on) override { soundToggle_->SetIsOn(on); }
    void SetSoundToggleText(const std::string& text) override { soundToggleText_->SetText(text); }
    // Goes by the argument and does not read the switch, so the caller must pass the state the
    // switch is in.
    void SetSoundToggleColor(bool on) override { soundToggle_->SetColor(on ? kToggleOnColor : kToggleOffColor); }
    std::shared_ptr<ui_kit::IButton> PrivacyPolicyButton() const override { return privacyPolicyButton_; }
    std::shared_ptr<ui_kit::IButton> TermsAndConditionsButton() const override { return termsAndConditionsButton_; }
    std::shared_ptr<ui_kit::IButton> ImprintButton() const override { return imprintButton_; }

    const panels::views::PanelFrame& Frame() const { return *frame_; }
    const std::shared_ptr<platform::ui::Toggle>& Toggle() const { return soundToggle_; }
    const std::shared_ptr<platform::ui::Label>& ToggleText() const { return soundToggleText_; }

private:
    // Second step of construction: borrows the builder for the call and takes ownership of the
    // finished frame.
    SettingsPanelView(const ui_kit::views::WidgetBuilder& widgets, std::unique_ptr<panels::views::PanelFrame> frame);

    // The view is the sole owner; the reference from Frame() is valid only while the view lives.
    std::unique_ptr<panels::views::PanelFrame> frame_;
    std::shared_ptr<platform::ui::Toggle> soundToggle_;
    std::shared_ptr<platform::ui::Label> soundToggleText_;
    std::shared_ptr<ui_kit::views::ReactiveButton> privacyPolicyButton_;
    std::shared_ptr<ui_kit::views::ReactiveButton> termsAndConditionsButton_;
    std::shared_ptr<ui_kit::views::ReactiveButton> imprintButton_;
};

}  // namespace corvalla::presentation::settings::views
