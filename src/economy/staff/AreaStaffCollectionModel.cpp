/*
 * Builds the staff bundles from the savegame and runs their payroll. Two paths lead into
 * PayDailyWage: a shift end, which publishes what was paid and how many quit, and the time-away
 * payroll, which returns its sums and leaves those two streams silent. Both draw on one cash
 * balance, so the order in which types are paid decides whose wages fall short.
 */
#include "economy/staff/AreaStaffCollectionModel.h"

#include <algorithm>
#include <cmath>

#include "economy/staff/StaffTypeExtensions.h"
#include "foundation/reactive/ReactiveStreamExtensions.h"
#include "platform/core/Errors.h"
#include "platform/rx/Disposable.h"

namespace corvalla::economy::staff {

namespace rx = platform::rx;
using foundation::reactive::ReactiveStreamExtensions;

namespace {

// Completes the subject when its bag ends.
template <class T>
rx::DisposablePtr CompletionOf(const std::shared_ptr<rx::Subject<T>>& subject) {
    // Held weakly so the bag's entry does not keep the subject alive; one already gone is skipped.
    std::weak_ptr<rx::Subject<T>> weak = subject;
    return rx::Disposable::Create([weak] {
        if (auto s = weak.lock()) {
            s->OnCompleted();
        }
    });
}

}  // namespace

AreaStaffCollectionModel::AreaStaffCollectionModel(
    const std::shared_ptr<IAllAreaStaffPersistence>& allAreaStaffPersistence,
    std::shared_ptr<AreaStaffModel::Factory> areaStaffModelFactory,
    std::shared_ptr<cash::ICashProvider> cashProvider, std::shared_ptr<cash::ICashModifier> cashUpdater,
    std::shared_ptr<game_time::IGameTimeProvider> gameTimeProvider)
    : areaStaffModelFactory_(std::move(areaStaffModelFactory)),
      cashProvider_(std::move(cashProvider)),
      cashUpdater_(std::move(cashUpdater)),
      gameTimeProvider_(std::move(gameTimeProvider)),
      firedStaffByArea_(std::make_shared<rx::Subject<std::pair<world::AreaType, int>>>()),
      onPaidWagesByStaff_(std::make_shared<rx::Subject<std::pair<StaffType, double>>>()) {
    // Each model subscribes to the clock inside Initialize, so this loop, and not the sort below,
    // sets the order in which shift ends are noticed.
    for (const auto& persistence : allAreaStaffPersistence->AllAreaStaffPersistences()) {
        auto model = areaStaffModelFactory_->Create(persistence);
        model->Initialize();
        orderedAreaStaffBundles_.push_back(std::make_shared<AreaStaffBundle>(model));
    }
    std::stable_sort(
        orderedAreaStaffBundles_.begin(), orderedAreaStaffBundles_.end(),
        [](const auto& a, const auto& b) { return a->Provider()->DailyWage() < b->Provider()->DailyWage(); });
    for (const auto& bundle : orderedAreaStaffBundles_) {
        const StaffType type = bundle->Provider()->StaffType();
        if (!areaStaffBundlesByStaffType_.emplace(type, bundle).second) {
            throw platform::core::ArgumentError("The savegame holds staff type " +
                                                std::to_string(static_cast<int>(type)) + " twice");
        }
    }
    disposer_->Add(CompletionOf(firedStaffByArea_));
    disposer_->Add(CompletionOf(onPaidWagesByStaff_));
}

void AreaStaffCollectionModel::Initialize() {
    for (const auto& bundle : orderedAreaStaffBundles_) {
        // The collection owns the bundles; this subscription lives in its bag and ends first.
        AreaStaffBundle* raw = bundle.get();
        disposer_->Add(ReactiveStreamExtensions::IfSwitchedToFalse(bundle->Provider()->IsWorking())
                           .Subscribe([this, raw] { PayWageOnShiftEnd(*raw); }));
    }
}

// Cash and head count have already changed when subscribers hear of it. Wages are announced before
// departures, and zero amounts are not announced.
void AreaStaffCollectionModel::PayWageOnShiftEnd(const AreaStaffBundle& bundle) {
    const PayrollResult result = PayDailyWage(*bundle.Provider(), *bundle.Modifier());
    if (result.TotalWagesPayed > 0.0) {
        onPaidWagesByStaff_->OnNext({result.StaffType, result.TotalWagesPayed});
    }
    if (result.StaffFiredAmount > 0) {
        firedStaffByArea_->OnNext(
            {StaffTypeExtensions::ToAreaType(result.StaffType), result.StaffFiredAmount});
    }
}

// With a wage of 100, 5 hired and cash of 250, the bill of 500 is refused, 2 are affordable, 200
// is deducted and 3 are asked to leave; with a MinStaff of 3 only 2 go, and the result is {type,
// 500, 200, 2}.
PayrollResult AreaStaffCollectionModel::PayDailyWage(const IAreaStaffProvider& provider,
                                                     IAreaStaffModifier& modifier) {
    const StaffType type = provider.StaffType();
    const double dailyWage = provider.DailyWage();
    // The negated comparison also catches a not-a-number wage, and it keeps zero out of the
    // division in AffordableStaff.
    if (!(dailyWage > 0.0)) {
        return {type, 0.0, 0.0, 0};
    }
    const double bill = provider.TotalWage();
    if (cashUpdater_->TryDeduct(bill)) {
        return {type, bill, bill, 0};
    }
    const int hired = provider.HiredStaff().Value();
    int paidStaff = AffordableStaff(dailyWage, hired);
    double paid = 0.0;
    if (paidStaff > 0) {
        paid = dailyWage * paidStaff;
        if (!cashUpdater_->TryDeduct(paid)) {
            paid = 0.0;
            paidStaff = 0;
        }
    }
    // The head count is read again, so a change made while the cash was deducted is included.
    const int fired = TryFireStaff(modifier, provider.HiredStaff().Value() - paidStaff);
    return {type, bill, paid, fired};
}

int AreaStaffCollectionModel::AffordableStaff(double dailyWage, int hired) const {
    const double cash = cashProvider_->Amount().Value();
    // Widened by the cash model's tolerance: 0.3 / 0.1 is 2.9999999999999996 in binary.
    const double affordable = std::floor(cash / dailyWage * (1.0 + 1e-9));
    // Clamped before the conversion: a negative, huge or not-a-number cash gives no wild count.
    int count = affordable >= hired ? hired : (affordable > 0.0 ? static_cast<int>(affordable) : 0);
    // Covers a negative hired count, which the clamp above would pass through.
    count = std::max(count, 0);
    // The widening can give one too many, so the cash model has the last word; each step drops one
    // wage until the rest is affordable.
    while (count > 0 && !cashProvider_->CanAfford(dailyWage * count)) {
        --count;
    }
    return count;
}

int AreaStaffCollectionModel::TryFireStaff(IAreaStaffModifier& modifier, int count) {
    int fired = 0;
    for (int i = 0; i < count; ++i) {
        if (modifier.TryFire()) {
            ++fired;
        }
    }
    return fired;
}

IdlePayrollResult AreaStaffCollectionModel::PayWagesOnIdleTime(double idleSeconds) {
    // Only whole game days are billed: 2.7 days give two rounds, while less than one day gives
    // none and ends in the empty result.
    const double days = std::floor(gameTimeProvider_->RealTimeToGameTime(idleSeconds).TotalDays());
    std::vector<PayrollResult> results;
    // Days form the outer loop, so each type settles one day before any type starts the next;
    // staff fired on day one are no longer billed on day two.
    for (double day = 0; day < days; ++day) {
        for (const auto& bundle : orderedAreaStaffBundles_) {
            results.push_back(PayDailyWage(*bundle->Provider(), *bundle->Modifier()));
        }
    }
    if (results.empty()) {
        return IdlePayrollResult::Empty();
    }
    double total = 0.0;
    std::map<StaffType, int> staffFired;
    for (const auto& result : results) {
        total += result.TotalWagesPayed;
        // Adds up over the days; a type that lost nobody still gets an entry of 0.
        staffFired[result.StaffType] += result.StaffFiredAmount;
    }
    return {total, std::move(staffFired)};
}

}  // namespace corvalla::economy::staff
