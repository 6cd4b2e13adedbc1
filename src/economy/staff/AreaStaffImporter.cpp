/*
 * Turns the start and end minutes of each design row into a shift range at construction, so that
 * ShiftRangeMinutes can return a reference to a stored object.
 */
#include "economy/staff/AreaStaffImporter.h"

namespace corvalla::economy::staff {

AreaStaffImporter::AreaStaffImporter(const std::shared_ptr<shell::design::AreaStaffEntity>& table)
    : paramsByStaffType_(*table) {
    for (const auto& [type, row] : paramsByStaffType_.ByKey()) {
        shiftRanges_.emplace(type,
                             foundation::extensions::Range<float>(static_cast<float>(row.StartShiftAtMinute),
                                                                  static_cast<float>(row.EndShiftAtMinute)));
    }
}

const foundation::extensions::Range<float>& AreaStaffImporter::ShiftRangeMinutes(StaffType staffType) const {
    paramsByStaffType_.Get(staffType);  // names the table and the type when the row is missing
    // The map was filled from the same keys, so this lookup succeeds once Get has passed.
    return shiftRanges_.at(static_cast<int>(staffType));
}

}  // namespace corvalla::economy::staff
