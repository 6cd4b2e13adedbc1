/*
 * Holds the loaded cash as a reactive property, copies its values to the record once Initialize
 * has run, and derives affordability flags from it. The property, the write-back and the flags are
 * all handed to the disposer.
 */
#include "economy/cash/CashPersistence.h"

#include "platform/core/Errors.h"
#include "platform/rx/ReadOnlyReactiveProperty.h"

namespace corvalla::economy::cash {

namespace rx = platform::rx;

CashPersistence::CashPersistence(std::shared_ptr<shell::savegame::CashSavegame> cashSavegame,
                                 std::shared_ptr<foundation::lifetime::IDisposer> disposer)
    : cashSavegame_(std::move(cashSavegame)), disposer_(std::move(disposer)) {
    // Reads the record before anything subscribes, so the first value written back is the loaded
    // cash.
    cash_ = std::make_shared<rx::ReactiveProperty<double>>(cashSavegame_->Cash);
    disposer_->Add(cash_->AsDisposable());
}

void CashPersistence::Initialize() {
    // Holds the record, not this object: the bag may outlive it.
    disposer_->Add(cash_->Subscribe([record = cashSavegame_](double cash) { record->Cash = cash; }));
}

std::shared_ptr<rx::IReadOnlyReactiveProperty<bool>> CashPersistence::CanBuy(
    const rx::IReadOnlyReactiveProperty<double>& price) {
    // Equality counts as affordable: cash 50 and price 50 give true.
    auto canBuy = std::make_shared<rx::ReadOnlyReactiveProperty<bool>>(
        rx::CombineLatest(*cash_, price, [](double cash, double cost) { return cost <= cash; }));
    // Each call adds another property to the bag, so request one per price and keep it.
    disposer_->Add(canBuy);
    return canBuy;
}

}  // namespace corvalla::economy::cash
