#pragma once

#include <memory>
#include <string>

#include "platform/rx/IReadOnlyReactiveProperty.h"
#include "platform/rx/ReactiveProperty.h"
#include "platform/ui/Button.h"

namespace corvalla::platform::ui {

// A button that holds an on/off state: an interactable click flips it, a click while it is not
// interactable leaves it (and arrives on InactiveClicked like any button's). The checkmark, an
// element of the toggle's choosing (usually a child image), is shown while it is on.
class Toggle : public Button {
public:
    explicit Toggle(std::string name = "Toggle") : Button(std::move(name)) {}

    bool IsOn() const { return isOn_.Value(); }
    // Shows the checkmark and publishes the change (an equal value is not published).
    void SetIsOn(bool on);
    const rx::IReadOnlyReactiveProperty<bool>& IsOnChanged() const { return isOn_; }

    // Held weakly; null clears it.
    void SetCheckmark(const std::shared_ptr<UiElement>& checkmark);

    void OnPointerClick(const PointerEvent& event) override;

private:
    void ShowCheckmark();

    rx::ReactiveProperty<bool> isOn_{false};
    std::weak_ptr<UiElement> checkmark_;
};

}  // namespace corvalla::platform::ui
