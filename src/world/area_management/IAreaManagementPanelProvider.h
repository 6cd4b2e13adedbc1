#pragma once

#include <optional>

#include "foundation/extensions/Range.h"
#include "platform/rx/IReadOnlyReactiveDictionary.h"
#include "platform/rx/IReadOnlyReactiveProperty.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"
#include "world/AreaInformationType.h"
#include "world/AreaType.h"

namespace corvalla::world::area_management {

// The area management panel's state: the area it shows, the effect lines and shift window of
// that area, and whether it is open.
class IAreaManagementPanelProvider {
public:
    virtual ~IAreaManagementPanelProvider() = default;
    // The shown staff type's shift window in minutes of the day; none until first set.
    virtual std::optional<foundation::extensions::Range<float>> ShiftRangeMinutes() const = 0;
    virtual const platform::rx::IReadOnlyReactiveProperty<world::AreaType>& AreaType() const = 0;
    virtual const platform::rx::IReadOnlyReactiveProperty<bool>& HasStaff() const = 0;
    // In the order the area adds them.
    virtual const platform::rx::IReadOnlyReactiveDictionary<AreaInformationType, double>& AreaEffects() const = 0;
    // One signal per replacement of the effect lines that changed them (the dictionary reports
    // each entry on its own).
    virtual platform::rx::Observable<platform::rx::Unit> OnAreaEffectsChanged() const = 0;
    // Published on every open and close, also when unchanged.
    virtual const platform::rx::IReadOnlyReactiveProperty<bool>& IsOpen() const = 0;
};

}  // namespace corvalla::world::area_management
