/*
 * Registers the panel state for disposal and replaces the effect lines as one unit, signalling
 * once per real change.
 */
#include "world/area_management/AreaManagementPanelModel.h"

#include "platform/rx/Disposable.h"

namespace corvalla::world::area_management {

AreaManagementPanelModel::AreaManagementPanelModel() {
    disposer_->Add(areaType_.AsDisposable());
    disposer_->Add(hasStaff_.AsDisposable());
    disposer_->Add(isOpen_.AsDisposable());
    disposer_->Add(platform::rx::Disposable::Create([this] { areaEffects_.Dispose(); }));
}

AreaManagementPanelModel::~AreaManagementPanelModel() {
    // Runs before the members are destroyed, which the cleanup capturing this relies on.
    disposer_->Dispose();
}

void AreaManagementPanelModel::SetAreaEffects(const Effects& effects) {
    // The comparison includes order, so the same entries rearranged count as a change.
    if (Effects(areaEffects_.begin(), areaEffects_.end()) == effects) {
        return;
    }
    areaEffects_.Clear();
    for (const auto& [type, value] : effects) {
        areaEffects_.Set(type, value);
    }
    // Sent after the refill, so subscribers read the complete new lines.
    effectsChanged_.OnNext(platform::rx::Unit{});
}

}  // namespace corvalla::world::area_management
