#pragma once

#include <memory>

#include "economy/cash/ICashModifier.h"
#include "economy/cash/ICashPersistence.h"
#include "economy/cash/ICashProvider.h"
#include "foundation/logging/ILogger.h"
#include "platform/di/Dependencies.h"

namespace corvalla::economy::cash {

// The cash as the game reads and changes it. It holds no value of its own: every operation reads
// or writes the persistence's Cash, so a change is seen at once by its watchers and the record.
// A non-finite amount (a NaN or infinite cash would be written as null and lose the savegame) is
// refused and logged at Error.
//
// Amounts are compared with a tolerance far below a cent (a billionth of the larger magnitude, at
// least of 1), so sums that binary doubles cannot hold exactly, such as nine wages of 0.07 against
// a cash of 0.63, count as covered; a deduction that would leave a remainder within it leaves 0.
class CashModel final : public ICashProvider, public ICashModifier {
public:
    using Interfaces = platform::di::Interfaces<ICashProvider, ICashModifier>;
    using Dependencies = platform::di::Deps<ICashPersistence, foundation::logging::ILogger>;
    CashModel(std::shared_ptr<ICashPersistence> cashPersistence,
              std::shared_ptr<foundation::logging::ILogger> logger);

    const platform::rx::IReadOnlyReactiveProperty<double>& Amount() const override;
    bool CanAfford(double amount) const override;
    void Add(double amount) override;
    bool TryDeduct(double amount) override;

    // Whether the cash covers the amount, within the tolerance.
    static bool Covers(double cash, double amount);

private:
    bool IsUsable(double amount, const char* operation) const;

    std::shared_ptr<ICashPersistence> cashPersistence_;
    std::shared_ptr<foundation::logging::ILogger> logger_;
};

}  // namespace corvalla::economy::cash
