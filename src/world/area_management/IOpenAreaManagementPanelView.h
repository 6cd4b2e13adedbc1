#pragma once

#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"

namespace corvalla::world::area_management {

// The in-world button of a room or a table that opens the area management panel for it.
class IOpenAreaManagementPanelView {
public:
    virtual ~IOpenAreaManagementPanelView() = default;
    // A signal on every tap of the button.
    virtual platform::rx::Observable<platform::rx::Unit> OnOpen() const = 0;
    // Shows or hides the button.
    virtual void Show(bool isShown) = 0;
};

}  // namespace corvalla::world::area_management
