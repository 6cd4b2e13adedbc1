/*
 * Keeps one staff type's head count, position flags and derived states in step. The stored count
 * is the source: hiring and firing change it and then re-flag the positions, while subscriptions
 * made in Initialize recompute whether hiring or firing is possible. The clock separately drives
 * the working and commute states. Until Initialize has run there are no positions and the states
 * keep their initial false.
 */
#include "economy/staff/AreaStaffModel.h"

#include <algorithm>

#include "platform/rx/Observable.h"

namespace corvalla::economy::staff {

namespace rx = platform::rx;
using platform::time::TimeSpan;

// The initializers call StaffType(), which reads the persistence, and then ask the design data, so
// areaStaffPersistence_ and areaStaffData_ must stay declared ahead of the members computed from
// them.
AreaStaffModel::AreaStaffModel(std::shared_ptr<IAreaStaffPersistence> areaStaffPersistence,
                               std::shared_ptr<IAreaStaffData> areaStaffData,
                               std::shared_ptr<game_time::IGameTimeProvider> gameTimeProvider,
                               std::shared_ptr<cash::ICashModifier> cashModifier,
                               std::shared_ptr<cash::ICashProvider> cashProvider,
                               std::shared_ptr<StaffMemberModel::Factory> staffMemberModelFactory)
    : areaStaffPersistence_(std::move(areaStaffPersistence)),
      areaStaffData_(std::move(areaStaffData)),
      gameTimeProvider_(std::move(gameTimeProvider)),
      cashModifier_(std::move(cashModifier)),
      cashProvider_(std::move(cashProvider)),
      staffMemberModelFactory_(std::move(staffMemberModelFactory)),
      shiftRangeMinutes_(areaStaffData_->ShiftRangeMinutes(StaffType())),
      commuteMinutes_(areaStaffData_->CommuteMinutes(StaffType())),
      staffMembers_(std::make_shared<rx::ReactiveCollection<std::shared_ptr<StaffMemberBundle>>>()),
      dailyWage_(areaStaffData_->DailyWage(StaffType())),
      hiringCost_(areaStaffData_->HiringCost(StaffType())),
      maxStaff_(areaStaffData_->MaxStaff(StaffType())) {
    disposer_->Add(isWorking_.AsDisposable());
    disposer_->Add(canGoToWork_.AsDisposable());
    disposer_->Add(staffMembers_);
}

void AreaStaffModel::Initialize() {
    for (int i = 0; i < maxStaff_; ++i) {
        auto member = staffMemberModelFactory_->Create(StaffType());
        member->SetIsHired(false);
        staffMembers_->Add(std::make_shared<StaffMemberBundle>(member));
    }
    // A stored 0 with a MinStaff of 1 becomes 1, a stored 3 stays 3. This has to happen before
    // UpdateHiredState, which flags positions from the count.
    auto& count = areaStaffPersistence_->CurrentStaffCount();
    count.SetValue(std::max(count.Value(), MinStaff()));
    UpdateHiredState();
    disposer_->Add(
        gameTimeProvider_->GameTime().Subscribe([this](TimeSpan time) { OnGameTimeChanged(time); }));

    disposer_->Add(canHire_.AsDisposable());
    disposer_->Add(hasMaxStaff_.AsDisposable());
    disposer_->Add(canFire_.AsDisposable());
    disposer_->Add(rx::Merge(cashProvider_->Amount().AsUnit(), HiredStaff().AsUnit()).Subscribe([this] {
        canHire_.SetValue(HiredStaff().Value() < maxStaff_ && cashProvider_->CanAfford(hiringCost_));
    }));
    disposer_->Add(HiredStaff().Subscribe([this](int hired) { canFire_.SetValue(hired > MinStaff()); }));
    disposer_->Add(HiredStaff().Subscribe([this](int hired) { hasMaxStaff_.SetValue(hired >= maxStaff_); }));
}

// With a shift of 540 to 1020 and a commute of 30, CanGoToWork turns true at 510 and IsWorking at
// 540; 1020 still counts as working, and at 1021 IsWorking turns false while CanGoToWork follows
// on the next update.
void AreaStaffModel::OnGameTimeChanged(TimeSpan time) {
    const double minutes = time.TotalMinutes();
    const bool working = shiftRangeMinutes_.From() <= minutes && minutes <= shiftRangeMinutes_.To();
    // Judged on the working flag of the previous update, so the walk home starts one update after
    // the shift ended.
    const bool canGo = minutes >= shiftRangeMinutes_.From() - commuteMinutes_ && !IsAfterShift();
    // Set only after canGo is worked out, which needs the old flag. Subscribers may run the
    // shift-end payroll here, before canGoToWork_ changes.
    isWorking_.SetValue(working);
    canGoToWork_.SetValue(canGo);
}

bool AreaStaffModel::IsBeforeShift() const {
    return !isWorking_.Value() && CurrentMinutes() < shiftRangeMinutes_.From();
}

bool AreaStaffModel::IsAfterShift() const {
    return !isWorking_.Value() && CurrentMinutes() > shiftRangeMinutes_.To();
}

double AreaStaffModel::TotalWage() const {
    return dailyWage_ * HiredStaff().Value();
}

bool AreaStaffModel::TryHire() {
    auto& count = areaStaffPersistence_->CurrentStaffCount();
    const int hired = count.Value();
    // Checked before the deduction, so a full team is never charged.
    if (hired + 1 > maxStaff_) {
        return false;
    }
    if (!cashModifier_->TryDeduct(hiringCost_)) {
        return false;
    }
    // Subscribers to the count hear of the new hire before the position's flag is set below.
    count.SetValue(hired + 1);
    UpdateHiredState();
    return true;
}

bool AreaStaffModel::TryFire() {
    auto& count = areaStaffPersistence_->CurrentStaffCount();
    const int hired = count.Value();
    if (hired - 1 < MinStaff()) {
        return false;
    }
    count.SetValue(hired - 1);
    UpdateHiredState();
    return true;
}

// Unlike TryFire this ignores MinStaff; a model later initialised on the same record raises the
// count again.
void AreaStaffModel::FireAll() {
    areaStaffPersistence_->CurrentStaffCount().SetValue(0);
    UpdateHiredState();
}

void AreaStaffModel::UpdateHiredState() {
    const int hired = HiredStaff().Value();
    const auto& members = staffMembers_->Items();
    // Hired positions are the first ones in the list: with 2 hired of 4, indexes 0 and 1 are set,
    // 2 and 3 cleared. Hiring therefore fills the next index and firing frees the highest hired
    // one.
    for (std::size_t i = 0; i < members.size(); ++i) {
        members[i]->Modifier()->SetIsHired(static_cast<int>(i) < hired);
    }
}

double AreaStaffModel::CurrentMinutes() const {
    return gameTimeProvider_->GameTime().Value().TotalMinutes();
}

int AreaStaffModel::MinStaff() const {
    return areaStaffData_->MinStaff(StaffType());
}

}  // namespace corvalla::economy::staff
