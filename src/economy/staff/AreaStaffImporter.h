/*
 * Answers questions about staff types from their design rows. The table is keyed at construction
 * and the shift ranges are derived from it; after that the object is only read. Single values are
 * looked up in the row on each call, while ranges come from the prepared map.
 */
#pragma once

#include <map>
#include <memory>

#include "economy/staff/IAreaStaffData.h"
#include "platform/di/Dependencies.h"
#include "shell/design/AreaStaffEntity.h"
#include "shell/design/KeyedRows.h"

namespace corvalla::economy::staff {

// IAreaStaffData from the AreaStaffEntity rows, keyed by StaffType (a second row for a type
// throws DuplicateKeyError).
class AreaStaffImporter final : public IAreaStaffData {
public:
    using Interfaces = platform::di::Interfaces<IAreaStaffData>;
    using Dependencies = platform::di::Deps<shell::design::AreaStaffEntity>;
    explicit AreaStaffImporter(const std::shared_ptr<shell::design::AreaStaffEntity>& table);

    // The reference points into this importer, so a caller that may outlive it has to copy the
    // range.
    const foundation::extensions::Range<float>& ShiftRangeMinutes(StaffType staffType) const override;
    double DailyWage(StaffType staffType) const override {
        return paramsByStaffType_.Get(staffType).DailyWage;
    }
    double HiringCost(StaffType staffType) const override {
        return paramsByStaffType_.Get(staffType).HireCost;
    }
    int MaxStaff(StaffType staffType) const override { return paramsByStaffType_.Get(staffType).MaxStaff; }
    int MinStaff(StaffType staffType) const override { return paramsByStaffType_.Get(staffType).MinStaff; }
    int CommuteMinutes(StaffType staffType) const override {
        return paramsByStaffType_.Get(staffType).CommuteMinutes;
    }

private:
    shell::design::KeyedRows<shell::design::AreaStaffEntity> paramsByStaffType_;
    // Filled only by the constructor, one entry per row, keyed by the type's integer value.
    std::map<int, foundation::extensions::Range<float>> shiftRanges_;
};

}  // namespace corvalla::economy::staff
