#include "economy/staff/AreaStaffPersistence.h"

#include "platform/core/Errors.h"

namespace corvalla::economy::staff {

namespace {

const shell::savegame::AreaStaffSavegame& Required(
    const std::shared_ptr<shell::savegame::AreaStaffSavegame>& record) {
    if (!record) {
        throw platform::core::ArgumentNullError("areaStaffSavegame");
    }
    return *record;
}

}  // namespace

AreaStaffPersistence::AreaStaffPersistence(
    std::shared_ptr<shell::savegame::AreaStaffSavegame> areaStaffSavegame)
    : staffType_(Required(areaStaffSavegame).StaffType),
      currentStaffCount_(areaStaffSavegame->CurrentStaffCount) {
    recordWriter_ = currentStaffCount_.Subscribe(
        [record = std::move(areaStaffSavegame)](int count) { record->CurrentStaffCount = count; });
}

AreaStaffPersistence::~AreaStaffPersistence() {
    try {
        recordWriter_->Dispose();
    } catch (...) {
        // Ending a subscription to our own property cannot fail in a way anyone could act on.
    }
}

}  // namespace corvalla::economy::staff
