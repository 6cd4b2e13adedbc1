/*
 * Passes a time away to the payroll and keeps the latest result, which replaces the previous one
 * instead of adding to it.
 */
#include "economy/idle_cash/IdleSpendingModel.h"

#include "foundation/extensions/EnumHelper.h"

namespace corvalla::economy::idle_cash {

IdleSpendingModel::IdleSpendingModel(
    std::shared_ptr<staff::IAreaStaffCollectionProvider> areaStaffCollectionModel)
    : areaStaffCollectionModel_(std::move(areaStaffCollectionModel)) {
    // Enters each type once, so UpdateIdleSpending only has to overwrite counts.
    for (staff::StaffType type : foundation::extensions::EnumHelper<staff::StaffType>::Iterator()) {
        staffFired_.emplace(type, 0);
    }
}

void IdleSpendingModel::UpdateIdleSpending(double idleSeconds) {
    const staff::IdlePayrollResult result = areaStaffCollectionModel_->PayWagesOnIdleTime(idleSeconds);
    cashSpent_ = result.TotalWageAmount();
    // Walks the model's own list, not the payroll's, so a type missing from this result drops back
    // to 0.
    for (auto& [type, count] : staffFired_) {
        const auto found = result.StaffFired().find(type);
        count = found == result.StaffFired().end() ? 0 : found->second;
    }
}

}  // namespace corvalla::economy::idle_cash
