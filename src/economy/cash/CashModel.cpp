/*
 * Changes and checks the stored cash through a few shared rules. Add and TryDeduct first pass the
 * amount through IsUsable, then raise negatives to 0 and write the result to the persistence.
 * CanAfford and TryDeduct both decide through Covers, so they use the same tolerance.
 */
#include "economy/cash/CashModel.h"

#include <algorithm>
#include <cmath>

#include "foundation/logging/LoggerExtensions.h"

namespace corvalla::economy::cash {

using foundation::logging::LoggerExtensions;

CashModel::CashModel(std::shared_ptr<ICashPersistence> cashPersistence,
                     std::shared_ptr<foundation::logging::ILogger> logger)
    : cashPersistence_(std::move(cashPersistence)), logger_(std::move(logger)) {}

const platform::rx::IReadOnlyReactiveProperty<double>& CashModel::Amount() const {
    return cashPersistence_->Cash();
}

bool CashModel::Covers(double cash, double amount) {
    if (amount <= cash) {
        return true;
    }
    // For cash 0.3 and an amount summed as 0.1 + 0.2 the gap is about 5.6e-17, well within 1e-9.
    // The floor of 1 keeps the tolerance from vanishing near zero.
    const double tolerance = 1e-9 * std::max({1.0, std::fabs(cash), std::fabs(amount)});
    return amount - cash <= tolerance;
}

bool CashModel::CanAfford(double amount) const {
    return Covers(cashPersistence_->Cash().Value(), amount);
}

void CashModel::Add(double amount) {
    if (!IsUsable(amount, "Add")) {
        return;
    }
    auto& cash = cashPersistence_->Cash();
    cash.SetValue(cash.Value() + std::max(0.0, amount));
}

bool CashModel::TryDeduct(double amount) {
    if (!IsUsable(amount, "TryDeduct")) {
        return false;
    }
    // A negative amount becomes 0, so a deduction cannot raise the cash.
    const double deduction = std::max(0.0, amount);
    if (!CanAfford(deduction)) {
        return false;
    }
    auto& cash = cashPersistence_->Cash();
    // Cash already below 0 is not snapped to 0, because that would erase the debt.
    const double before = cash.Value();
    // A remainder within the tolerance is what was left of an exact payment.
    cash.SetValue(before >= 0.0 && deduction > before ? 0.0 : before - deduction);
    return true;
}

// Has to run before the clamps: std::max(0.0, NaN) returns 0, which would hide a NaN as a change
// of nothing.
bool CashModel::IsUsable(double amount, const char* operation) const {
    if (std::isfinite(amount)) {
        return true;
    }
    LoggerExtensions::Error(*logger_, "Cash {0} refused a non-finite amount ({1}); the cash stays {2}.",
                            operation, amount, cashPersistence_->Cash().Value());
    return false;
}

}  // namespace corvalla::economy::cash
