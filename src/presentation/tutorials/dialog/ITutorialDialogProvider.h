#pragma once

#include "platform/rx/IReadOnlyReactiveProperty.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"
#include "presentation/tutorials/TutorialType.h"

namespace corvalla::presentation::tutorials::dialog {

// The tutorial dialog's state, and the player's Continue.
class ITutorialDialogProvider {
public:
    virtual ~ITutorialDialogProvider() = default;

    virtual const platform::rx::IReadOnlyReactiveProperty<bool>& IsVisible() const = 0;
    virtual const platform::rx::IReadOnlyReactiveProperty<presentation::tutorials::TutorialType>& TutorialType() const = 0;
    virtual const platform::rx::IReadOnlyReactiveProperty<int>& CurrentDialogTextId() const = 0;
    // Once the player has continued past the last text of the shown list.
    virtual platform::rx::Observable<platform::rx::Unit> OnDialogStepsCompleted() const = 0;
    // Does nothing unless the dialog is visible.
    virtual void Continue() = 0;
};

}  // namespace corvalla::presentation::tutorials::dialog
