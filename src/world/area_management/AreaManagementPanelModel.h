/*
 * Holds the state behind the area management panel and exposes it through two interfaces: one to
 * write it, one to read and observe it. Each setter changes its own part alone, so a caller that
 * switches the area must also refresh staff, shift window and effects. Most parts notify their
 * observers, but the shift window is a plain value.
 */
#pragma once

#include "foundation/lifetime/AbstractDisposableFeature.h"
#include "platform/di/Dependencies.h"
#include "platform/rx/ReactiveDictionary.h"
#include "platform/rx/ReactiveProperty.h"
#include "platform/rx/Subject.h"
#include "world/area_management/IAreaManagementPanelModifier.h"
#include "world/area_management/IAreaManagementPanelProvider.h"

namespace corvalla::world::area_management {

// The area the management panel shows, for the whole game scene: it keeps the last area after the
// panel closes.
class AreaManagementPanelModel final : public foundation::lifetime::AbstractDisposableFeature,
                                       public IAreaManagementPanelProvider,
                                       public IAreaManagementPanelModifier {
public:
    using Interfaces = platform::di::Interfaces<IAreaManagementPanelProvider, IAreaManagementPanelModifier>;
    using PostInject = platform::di::Deps<foundation::lifetime::IDisposer>;

    AreaManagementPanelModel();
    ~AreaManagementPanelModel() override;

    std::optional<foundation::extensions::Range<float>> ShiftRangeMinutes() const override {
        return shiftRange_;
    }
    const platform::rx::IReadOnlyReactiveProperty<world::AreaType>& AreaType() const override {
        return areaType_;
    }
    const platform::rx::IReadOnlyReactiveProperty<bool>& HasStaff() const override { return hasStaff_; }
    const platform::rx::IReadOnlyReactiveDictionary<AreaInformationType, double>& AreaEffects()
        const override {
        return areaEffects_;
    }
    // Subscribers that redraw all lines should use this signal, as a refill changes the dictionary
    // in several steps.
    platform::rx::Observable<platform::rx::Unit> OnAreaEffectsChanged() const override {
        return effectsChanged_;
    }
    const platform::rx::IReadOnlyReactiveProperty<bool>& IsOpen() const override { return isOpen_; }

    // Leaves the other state as it was for the previous area until its own setters run.
    void SetArea(world::AreaType areaType) override { areaType_.SetValue(areaType); }
    void SetHasStaff(bool hasStaff) override { hasStaff_.SetValue(hasStaff); }
    void SetShiftRangeMinutes(foundation::extensions::Range<float> range) override { shiftRange_ = range; }
    // An unchanged content changes nothing and signals nothing.
    void SetAreaEffects(const Effects& effects) override;
    // Forced, so setting true while already true still notifies subscribers.
    void SetIsOpen(bool isOpen) override { isOpen_.SetValueAndForceNotify(isOpen); }

private:
    // Empty until the first SetShiftRangeMinutes, and never emptied again. A change signals
    // nothing, so readers must fetch it when they need it.
    std::optional<foundation::extensions::Range<float>> shiftRange_;
    // Starts at 0, outside the area values 1..9, so it names no area until SetArea is called.
    platform::rx::ReactiveProperty<world::AreaType> areaType_{static_cast<world::AreaType>(0)};
    platform::rx::ReactiveProperty<bool> hasStaff_{false};
    platform::rx::ReactiveDictionary<AreaInformationType, double> areaEffects_;
    platform::rx::ReactiveProperty<bool> isOpen_{false};
    platform::rx::Subject<platform::rx::Unit> effectsChanged_;
};

}  // namespace corvalla::world::area_management
