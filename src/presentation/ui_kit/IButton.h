#pragma once

#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"

namespace corvalla::presentation::ui_kit {

// A button as features see it: its interactable flag, the clicks made while it is interactable
// and the clicks made while it is not (so a feature can answer a refused tap with a message).
class IButton {
public:
    virtual ~IButton() = default;
    virtual bool Interactable() const = 0;
    virtual void SetInteractable(bool interactable) = 0;
    virtual platform::rx::Observable<platform::rx::Unit> OnButtonClicked() const = 0;
    virtual platform::rx::Observable<platform::rx::Unit> OnInactiveButtonClicked() const = 0;
};

}  // namespace corvalla::presentation::ui_kit
