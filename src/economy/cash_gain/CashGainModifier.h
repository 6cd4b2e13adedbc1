#pragma once

#include <memory>

#include "economy/cash/ICashModifier.h"
#include "economy/cash_gain/ICashGainModifier.h"
#include "economy/cash_gain/IFloatingCashModifier.h"
#include "platform/di/Dependencies.h"

namespace corvalla::economy::cash_gain {

// Credits every income earned in the world. The floating text shows what was credited, and only
// when that is a finite amount above 0: a payment of -5 or a non-finite one (which the cash
// refuses) shows nothing.
class CashGainModifier final : public ICashGainModifier {
public:
    using Interfaces = platform::di::Interfaces<ICashGainModifier>;
    using Dependencies = platform::di::Deps<cash::ICashModifier, IFloatingCashModifier>;
    CashGainModifier(std::shared_ptr<cash::ICashModifier> cashModifier,
                     std::shared_ptr<IFloatingCashModifier> floatingCashModifier);

    void GainCashAmount(double amount) override;
    void GainCashAmount(double amount, const platform::core::Vector3& position) override;

private:
    std::shared_ptr<cash::ICashModifier> cashModifier_;
    std::shared_ptr<IFloatingCashModifier> floatingCashModifier_;
};

}  // namespace corvalla::economy::cash_gain
