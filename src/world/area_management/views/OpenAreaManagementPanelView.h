#pragma once

#include "platform/engine/Component.h"
#include "platform/rx/Subject.h"
#include "world/area_management/IOpenAreaManagementPanelView.h"

namespace corvalla::world::area_management::views {

// The open-panel button of a room or table view, on its own object (hidden until shown). The
// world's tap input raises Tap when the player taps it.
class OpenAreaManagementPanelView final : public platform::engine::Component,
                                          public IOpenAreaManagementPanelView {
public:
    platform::rx::Observable<platform::rx::Unit> OnOpen() const override { return taps_; }
    void Show(bool isShown) override;

    void Tap() { taps_.OnNext(platform::rx::Unit{}); }

private:
    platform::rx::Subject<platform::rx::Unit> taps_;
};

}  // namespace corvalla::world::area_management::views
