/*
 * Wraps each entry of the loaded staff list in its own persistence, so head counts written later
 * land in the savegame itself.
 */
#include "economy/staff/AllAreaStaffPersistence.h"

#include "economy/staff/AreaStaffPersistence.h"
#include "platform/core/Errors.h"

namespace corvalla::economy::staff {

AllAreaStaffPersistence::AllAreaStaffPersistence(
    const std::shared_ptr<shell::savegame::AllAreaStaffSavegame>& allAreaStaffSavegame) {
    // Iterates by reference, since the pointer made below must address the list's own entry and
    // not a loop copy.
    for (auto& record : allAreaStaffSavegame->AllAreaStaffSavegames) {
        // Shares ownership of the whole record, pointing at one entry.
        std::shared_ptr<shell::savegame::AreaStaffSavegame> entry(allAreaStaffSavegame, &record);
        allAreaStaffPersistences_.push_back(std::make_shared<AreaStaffPersistence>(std::move(entry)));
    }
}

}  // namespace corvalla::economy::staff
