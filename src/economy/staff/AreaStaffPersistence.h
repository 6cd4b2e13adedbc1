#pragma once

#include <memory>

#include "economy/staff/IAreaStaffPersistence.h"
#include "platform/rx/IDisposable.h"
#include "shell/savegame/AreaStaffSavegame.h"

namespace corvalla::economy::staff {

// One staff type's head count around its AreaStaffSavegame record; every value is written into
// the record at once, for as long as the persistence lives.
class AreaStaffPersistence final : public IAreaStaffPersistence {
public:
    explicit AreaStaffPersistence(std::shared_ptr<shell::savegame::AreaStaffSavegame> areaStaffSavegame);
    ~AreaStaffPersistence() override;
    AreaStaffPersistence(const AreaStaffPersistence&) = delete;
    AreaStaffPersistence& operator=(const AreaStaffPersistence&) = delete;

    staff::StaffType StaffType() const override { return staffType_; }
    platform::rx::ReactiveProperty<int>& CurrentStaffCount() override { return currentStaffCount_; }

private:
    staff::StaffType staffType_;
    platform::rx::ReactiveProperty<int> currentStaffCount_;
    platform::rx::DisposablePtr recordWriter_;
};

}  // namespace corvalla::economy::staff
