#pragma once

#include <typeindex>

#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"

namespace corvalla::presentation::panels {

// Any feature asks for a panel by its view type; the panel's controller, registered for that
// type, opens it.
class IOpenPanelService {
public:
    virtual ~IOpenPanelService() = default;

    // The view type of every request for a registered panel, also when it was already open.
    virtual platform::rx::Observable<std::type_index> OnPanelOpened() const = 0;
    // Registers the one controller of a view type: its stream of open requests. Throws
    // InvalidOperationError when the type is registered already.
    virtual platform::rx::Observable<platform::rx::Unit> ObservePanelOpen(std::type_index viewType) = 0;
    // Logs an Error and does nothing for a type nobody registered.
    virtual void OpenPanel(std::type_index viewType) = 0;

    template <class TView>
    void OpenPanel() {
        OpenPanel(std::type_index(typeid(TView)));
    }
};

}  // namespace corvalla::presentation::panels
