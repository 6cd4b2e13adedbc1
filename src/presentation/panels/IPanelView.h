#pragma once

#include <optional>
#include <string>

#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"

namespace corvalla::presentation::panels {

// What the panel framework needs of a panel's view: it is hidden whenever it is not on the
// stack of open panels, Open plays its appearing animation (which makes it visible) and Close
// hides it at once. A feature's view interface derives from it virtually, so the one panel view
// class that implements both answers for it once.
class IPanelView {
public:
    virtual ~IPanelView() = default;

    // Clicks that ask to close the panel; none when the view has neither a close button nor a
    // close background.
    virtual std::optional<platform::rx::Observable<platform::rx::Unit>> OnCloseButton() const = 0;
    virtual void Close() = 0;
    virtual void Open() = 0;
    // One value each time the visible flag is set.
    virtual platform::rx::Observable<bool> OnVisibleChanged() const = 0;
    virtual std::string Name() const = 0;
    virtual bool Visible() const = 0;
    // Gone with its scene (the framework ignores closing a destroyed view).
    virtual bool IsDestroyed() const = 0;
};

}  // namespace corvalla::presentation::panels
