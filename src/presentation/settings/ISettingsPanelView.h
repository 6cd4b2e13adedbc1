#pragma once

#include <memory>
#include <string>

#include "platform/rx/Observable.h"
#include "presentation/panels/IPanelView.h"
#include "presentation/ui_kit/IButton.h"

namespace corvalla::presentation::settings {

// The settings panel: one sound switch for music and effects together, and the three buttons
// that open the legal web pages (features ask for the panel by this type).
class ISettingsPanelView : public virtual panels::IPanelView {
public:
    // The switch's value: its current value at once on subscription, then every change.
    virtual platform::rx::Observable<bool> SoundToggle() const = 0;
    virtual void SetSoundToggle(bool on) = 0;
    virtual void SetSoundToggleText(const std::string& text) = 0;
    // Colours the switch with the view's on colour or its off colour.
    virtual void SetSoundToggleColor(bool on) = 0;
    virtual std::shared_ptr<ui_kit::IButton> PrivacyPolicyButton() const = 0;
    virtual std::shared_ptr<ui_kit::IButton> TermsAndConditionsButton() const = 0;
    virtual std::shared_ptr<ui_kit::IButton> ImprintButton() const = 0;
};

}  // namespace corvalla::presentation::settings
