#pragma once

#include <typeindex>
#include <typeinfo>

#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"
#include "presentation/panels/IOpenPanelService.h"

namespace corvalla::presentation::tutorials::steps {

// Each request that opens the panel of the view type TView, whichever area it shows.
template <class TView>
platform::rx::Observable<platform::rx::Unit> PanelOpens(const panels::IOpenPanelService& openPanelService) {
    const std::type_index viewType(typeid(TView));
    return openPanelService.OnPanelOpened()
        .Where([viewType](const std::type_index& opened) { return opened == viewType; })
        .AsUnit();
}

}  // namespace corvalla::presentation::tutorials::steps
