#pragma once

#include <memory>

#include "economy/staff/AreaStaffBundle.h"
#include "platform/rx/IReadOnlyReactiveProperty.h"

namespace corvalla::economy::staff {

// The staff type the staff tab shows; null until the panel first opens for an area with staff.
class IStaffManagementSelectionProvider {
public:
    virtual ~IStaffManagementSelectionProvider() = default;
    virtual const platform::rx::IReadOnlyReactiveProperty<std::shared_ptr<AreaStaffBundle>>&
    SelectedStaffArea() const = 0;
};

class IStaffManagementSelectionModifier {
public:
    virtual ~IStaffManagementSelectionModifier() = default;
    // Publishes only a different bundle.
    virtual void SetSelectedStaffArea(std::shared_ptr<AreaStaffBundle> bundle) = 0;
};

}  // namespace corvalla::economy::staff
