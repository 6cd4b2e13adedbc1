#pragma once

#include <vector>

#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"
#include "presentation/panels/IPanelView.h"

namespace corvalla::presentation::tutorials::steps {

// Each click of the panel's close button and each time the panel is hidden, also by anything
// else (a back key, another panel replacing it).
inline platform::rx::Observable<platform::rx::Unit> PanelCloses(const panels::IPanelView& view) {
    std::vector<platform::rx::Observable<platform::rx::Unit>> closes{
        view.OnVisibleChanged().Where([](bool visible) { return !visible; }).AsUnit()};
    if (auto closeClicks = view.OnCloseButton()) {
        closes.push_back(*closeClicks);
    }
    return platform::rx::Merge(std::move(closes));
}

}  // namespace corvalla::presentation::tutorials::steps
