/*
 * Looks up a staff type's bundle for the tutorial steps and turns a gap into an error that names
 * the type.
 */
#include "presentation/tutorials/steps/StaffBundles.h"

#include "foundation/extensions/EnumHelper.h"
#include "platform/core/Errors.h"

namespace corvalla::presentation::tutorials::steps {

const std::shared_ptr<economy::staff::AreaStaffBundle>& StaffBundleOf(
    const economy::staff::IAreaStaffCollectionProvider& staff, economy::staff::StaffType staffType) {
    const auto& bundles = staff.AreaStaffBundlesByStaffType();
    const auto found = bundles.find(staffType);
    // An entry holding null counts as absent, so callers may dereference the result without a
    // check.
    if (found == bundles.end() || found->second == nullptr) {
        throw platform::core::InvalidOperationError(
            "The game has no staff of the type " +
            foundation::extensions::EnumHelper<economy::staff::StaffType>::Name(staffType));
    }
    // A reference to the map entry's own pointer; copy the shared_ptr to keep the bundle beyond
    // that entry.
    return found->second;
}

}  // namespace corvalla::presentation::tutorials::steps
