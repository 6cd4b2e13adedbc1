#pragma once

#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "economy/cash/ICashModifier.h"
#include "economy/cash/ICashProvider.h"
#include "economy/game_time/IGameTimeProvider.h"
#include "economy/staff/AreaStaffBundle.h"
#include "economy/staff/AreaStaffModel.h"
#include "economy/staff/IAllAreaStaffPersistence.h"
#include "economy/staff/IAreaStaffCollectionProvider.h"
#include "economy/staff/IAreaStaffPaymentNotificationProvider.h"
#include "economy/staff/PayrollResult.h"
#include "foundation/lifetime/AbstractDisposableFeature.h"
#include "foundation/lifetime/IDisposer.h"
#include "platform/di/Dependencies.h"
#include "platform/di/Hooks.h"
#include "platform/rx/Subject.h"

namespace corvalla::economy::staff {

// The single owner of the staff models of the running game, and the payroll.
//
// Construction makes and initialises one staff model per stored staff record, in the savegame's
// order, so every model exists as soon as the collection does. Each type is paid its daily wage
// when its shift ends (its IsWorking turns false); types whose shifts end in one clock update are
// paid in the savegame's order, each against the cash the one before left. The time-away payroll
// pays the types in ascending order of DailyWage (ties in savegame order).
//
// Paying one type: the whole bill when the cash covers it; otherwise as many of the hired as the
// cash can pay (between 0 and the hired count, lowered while their wages exceed the cash), and
// the others quit, but never below MinStaff (those kept stay unpaid that day). A wage of 0 or
// less pays nothing and costs nobody their job. What a result reports as paid is what the cash
// actually gave.
class AreaStaffCollectionModel final : public foundation::lifetime::AbstractDisposableFeature,
                                       public IAreaStaffCollectionProvider,
                                       public IAreaStaffPaymentNotificationProvider,
                                       public platform::di::IInitializable {
public:
    using Interfaces =
        platform::di::Interfaces<IAreaStaffCollectionProvider, IAreaStaffPaymentNotificationProvider>;
    using Dependencies =
        platform::di::Deps<IAllAreaStaffPersistence, AreaStaffModel::Factory, cash::ICashProvider,
                           cash::ICashModifier, game_time::IGameTimeProvider>;
    using PostInject = platform::di::Deps<foundation::lifetime::IDisposer>;
    // Two records of one staff type throw ArgumentError.
    AreaStaffCollectionModel(const std::shared_ptr<IAllAreaStaffPersistence>& allAreaStaffPersistence,
                             std::shared_ptr<AreaStaffModel::Factory> areaStaffModelFactory,
                             std::shared_ptr<cash::ICashProvider> cashProvider,
                             std::shared_ptr<cash::ICashModifier> cashUpdater,
                             std::shared_ptr<game_time::IGameTimeProvider> gameTimeProvider);

    // Starts paying at shift ends.
    void Initialize() override;

    platform::rx::Observable<std::pair<world::AreaType, int>> FiredStaffByArea() const override {
        return firedStaffByArea_->AsObservable();
    }
    const std::map<StaffType, std::shared_ptr<AreaStaffBundle>>& AreaStaffBundlesByStaffType()
        const override {
        return areaStaffBundlesByStaffType_;
    }
    IdlePayrollResult PayWagesOnIdleTime(double idleSeconds) override;
    platform::rx::Observable<std::pair<StaffType, double>> OnPayedWagesByStaff() const override {
        return onPaidWagesByStaff_->AsObservable();
    }

    // The bundles in pay order (ascending daily wage).
    const std::vector<std::shared_ptr<AreaStaffBundle>>& OrderedAreaStaffBundles() const {
        return orderedAreaStaffBundles_;
    }

    // Calls TryFire count times (none for 0 or less) and returns how many succeeded.
    static int TryFireStaff(IAreaStaffModifier& modifier, int count);

private:
    void PayWageOnShiftEnd(const AreaStaffBundle& bundle);
    PayrollResult PayDailyWage(const IAreaStaffProvider& provider, IAreaStaffModifier& modifier);
    int AffordableStaff(double dailyWage, int hired) const;

    std::vector<std::shared_ptr<AreaStaffBundle>> orderedAreaStaffBundles_;
    std::shared_ptr<AreaStaffModel::Factory> areaStaffModelFactory_;
    std::shared_ptr<cash::ICashProvider> cashProvider_;
    std::shared_ptr<cash::ICashModifier> cashUpdater_;
    std::shared_ptr<game_time::IGameTimeProvider> gameTimeProvider_;
    std::map<StaffType, std::shared_ptr<AreaStaffBundle>> areaStaffBundlesByStaffType_;
    std::shared_ptr<platform::rx::Subject<std::pair<world::AreaType, int>>> firedStaffByArea_;
    std::shared_ptr<platform::rx::Subject<std::pair<StaffType, double>>> onPaidWagesByStaff_;
};

}  // namespace corvalla::economy::staff
