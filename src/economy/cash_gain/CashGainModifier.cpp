/*
 * Passes each income to the cash and, when a position is given, then to the floating text, so the
 * credit comes before its display.
 */
#include "economy/cash_gain/CashGainModifier.h"

#include <cmath>

namespace corvalla::economy::cash_gain {

CashGainModifier::CashGainModifier(std::shared_ptr<cash::ICashModifier> cashModifier,
                                   std::shared_ptr<IFloatingCashModifier> floatingCashModifier)
    : cashModifier_(std::move(cashModifier)), floatingCashModifier_(std::move(floatingCashModifier)) {}

void CashGainModifier::GainCashAmount(double amount) {
    cashModifier_->Add(amount);
}

void CashGainModifier::GainCashAmount(double amount, const platform::core::Vector3& position) {
    cashModifier_->Add(amount);
    // Add returns nothing, so the amount is tested again here: 12.5 shows a text, 0 does not.
    if (std::isfinite(amount) && amount > 0.0) {
        floatingCashModifier_->ShowAmountAt(amount, position);
    }
}

}  // namespace corvalla::economy::cash_gain
