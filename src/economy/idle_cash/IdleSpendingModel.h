#pragma once

#include <map>
#include <memory>

#include "economy/idle_cash/IIdleSpendingProvider.h"
#include "economy/staff/IAreaStaffCollectionProvider.h"
#include "platform/di/Dependencies.h"

namespace corvalla::economy::idle_cash {

// Charges the staff wages of a time away through the payroll and keeps what they cost and who
// quit (every staff type listed, 0 for a type the payroll did not report).
class IdleSpendingModel final : public IIdleSpendingProvider {
public:
    using Interfaces = platform::di::Interfaces<IIdleSpendingProvider>;
    using Dependencies = platform::di::Deps<staff::IAreaStaffCollectionProvider>;
    explicit IdleSpendingModel(std::shared_ptr<staff::IAreaStaffCollectionProvider> areaStaffCollectionModel);

    double CashSpent() const override { return cashSpent_; }
    const std::map<staff::StaffType, int>& StaffFired() const override { return staffFired_; }
    void UpdateIdleSpending(double idleSeconds) override;

private:
    std::shared_ptr<staff::IAreaStaffCollectionProvider> areaStaffCollectionModel_;
    double cashSpent_ = 0.0;
    std::map<staff::StaffType, int> staffFired_;
};

}  // namespace corvalla::economy::idle_cash
