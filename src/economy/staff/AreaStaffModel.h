/*
 * Combines a stored head count, design values, the clock and the cash into the observable state of
 * one staff type. Reads go through the provider side and changes through the modifier side; both
 * work on the same persisted count, so a hire or a firing shows up in the wage bill and the flags
 * without further calls. Design values are copied at construction, except MinStaff, which is asked
 * for each time.
 */
#pragma once

#include <memory>

#include "economy/cash/ICashModifier.h"
#include "economy/cash/ICashProvider.h"
#include "economy/game_time/IGameTimeProvider.h"
#include "economy/staff/IAreaStaffData.h"
#include "economy/staff/IAreaStaffModifier.h"
#include "economy/staff/IAreaStaffPersistence.h"
#include "economy/staff/IAreaStaffProvider.h"
#include "economy/staff/StaffMemberModel.h"
#include "foundation/lifetime/AbstractDisposableFeature.h"
#include "foundation/lifetime/IDisposer.h"
#include "platform/di/Factory.h"
#include "platform/di/Dependencies.h"
#include "platform/rx/ReactiveCollection.h"
#include "platform/rx/ReactiveProperty.h"

namespace corvalla::economy::staff {

// One staff type of the running game. Made by the staff collection, which calls Initialize right
// away: that creates the MaxStaff positions, raises the stored count to MinStaff, flags the hired
// positions and starts following the clock, so IsWorking and CanGoToWork are right when it
// returns. A shift window must lie within one day (with From > To the type never works).
class AreaStaffModel final : public foundation::lifetime::AbstractDisposableFeature,
                             public IAreaStaffProvider,
                             public IAreaStaffModifier {
public:
    using Dependencies = platform::di::Deps<platform::di::Arg<std::shared_ptr<IAreaStaffPersistence>>,
                                            IAreaStaffData, game_time::IGameTimeProvider, cash::ICashModifier,
                                            cash::ICashProvider, StaffMemberModel::Factory>;
    using PostInject = platform::di::Deps<foundation::lifetime::IDisposer>;
    // A staff type without a design row throws KeyNotFoundError.
    AreaStaffModel(std::shared_ptr<IAreaStaffPersistence> areaStaffPersistence,
                   std::shared_ptr<IAreaStaffData> areaStaffData,
                   std::shared_ptr<game_time::IGameTimeProvider> gameTimeProvider,
                   std::shared_ptr<cash::ICashModifier> cashModifier,
                   std::shared_ptr<cash::ICashProvider> cashProvider,
                   std::shared_ptr<StaffMemberModel::Factory> staffMemberModelFactory);

    using Factory = platform::di::Factory<AreaStaffModel, std::shared_ptr<IAreaStaffPersistence>>;

    // Once, by the staff collection, right after construction.
    void Initialize();

    const platform::rx::IReadOnlyReactiveProperty<bool>& IsWorking() const override { return isWorking_; }
    const platform::rx::IReadOnlyReactiveProperty<bool>& CanGoToWork() const override { return canGoToWork_; }
    // This is the persistence's own property, not a copy, so observers follow the same count that
    // hiring and firing write.
    const platform::rx::IReadOnlyReactiveProperty<int>& HiredStaff() const override {
        return areaStaffPersistence_->CurrentStaffCount();
    }
    // True while a position is free and the cash covers the hiring cost; TryHire still makes its
    // own checks.
    const platform::rx::IReadOnlyReactiveProperty<bool>& CanHire() const override { return canHire_; }
    const platform::rx::IReadOnlyReactiveProperty<bool>& HasMaxStaff() const override { return hasMaxStaff_; }
    const platform::rx::IReadOnlyReactiveProperty<bool>& CanFire() const override { return canFire_; }
    staff::StaffType StaffType() const override { return areaStaffPersistence_->StaffType(); }
    // Holds all MaxStaff positions, hired or not; the members' flags, not the list's size, tell
    // who is employed.
    const platform::rx::IReadOnlyReactiveCollection<std::shared_ptr<StaffMemberBundle>>& StaffMembers()
        const override {
        return *staffMembers_;
    }
    double HiringCost() const override { return hiringCost_; }
    double DailyWage() const override { return dailyWage_; }
    // Bill for one day at the current head count, so it shrinks as soon as someone is fired.
    double TotalWage() const override;
    int MaxStaff() const override { return maxStaff_; }
    const foundation::extensions::Range<float>& ShiftRangeMinutes() const override {
        return shiftRangeMinutes_;
    }
    // This and IsAfterShift combine the flag from the latest clock update with the clock's present
    // value; neither holds at the exact start or end minute.
    bool IsBeforeShift() const override;
    bool IsAfterShift() const override;

    // Takes the hiring cost and adds one person, or returns false and hires nobody when the team
    // is full or the cash refuses.
    bool TryHire() override;
    // Lets one person go without touching the cash; false when that would go below MinStaff.
    bool TryFire() override;
    void FireAll() override;

private:
    void OnGameTimeChanged(platform::time::TimeSpan time);
    void UpdateHiredState();
    double CurrentMinutes() const;
    int MinStaff() const;

    std::shared_ptr<IAreaStaffPersistence> areaStaffPersistence_;
    std::shared_ptr<IAreaStaffData> areaStaffData_;
    std::shared_ptr<game_time::IGameTimeProvider> gameTimeProvider_;
    std::shared_ptr<cash::ICashModifier> cashModifier_;
    std::shared_ptr<cash::ICashProvider> cashProvider_;
    std::shared_ptr<StaffMemberModel::Factory> staffMemberModelFactory_;
    // A copy, so the model does not depend on the data source keeping its range alive.
    foundation::extensions::Range<float> shiftRangeMinutes_;
    // How many minutes before the shift start staff may set out.
    double commuteMinutes_;
    platform::rx::ReactiveProperty<bool> isWorking_{false};
    platform::rx::ReactiveProperty<bool> canGoToWork_{false};
    std::shared_ptr<platform::rx::ReactiveCollection<std::shared_ptr<StaffMemberBundle>>> staffMembers_;
    // This flag and the next two stay false until Initialize subscribes to cash and head count.
    platform::rx::ReactiveProperty<bool> canHire_{false};
    platform::rx::ReactiveProperty<bool> hasMaxStaff_{false};
    platform::rx::ReactiveProperty<bool> canFire_{false};
    double dailyWage_;
    double hiringCost_;
    int maxStaff_;
};

}  // namespace corvalla::economy::staff
