#pragma once

#include <memory>

#include "economy/staff/AreaStaffBundle.h"
#include "economy/staff/IAreaStaffCollectionProvider.h"
#include "economy/staff/StaffType.h"

namespace corvalla::presentation::tutorials::steps {

// The staff bundle of the type; InvalidOperationError naming the type when the game has none.
const std::shared_ptr<economy::staff::AreaStaffBundle>& StaffBundleOf(
    const economy::staff::IAreaStaffCollectionProvider& staff, economy::staff::StaffType staffType);

}  // namespace corvalla::presentation::tutorials::steps
