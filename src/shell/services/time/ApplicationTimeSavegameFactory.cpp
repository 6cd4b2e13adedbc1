/*
 * Makes a time record that already holds the scheduler's current time.
 */
#include "shell/services/time/ApplicationTimeSavegameFactory.h"

#include <utility>

#include "platform/core/Errors.h"

namespace corvalla::shell::services::time {

ApplicationTimeSavegameFactory::ApplicationTimeSavegameFactory(
    std::shared_ptr<platform::rx::IScheduler> scheduler)
    : scheduler_(std::move(scheduler)) {}

savegame::ApplicationTimeSavegame ApplicationTimeSavegameFactory::CreateSavegame() const {
    savegame::ApplicationTimeSavegame record;
    // OfflineTimer takes a stamp of 0 ticks as never saved, so stamping here lets time away count
    // from the record's creation.
    record.LastSavedTimeStamp.SetTime(platform::time::DateTime::FromTimePoint(scheduler_->Now()));
    return record;
}

}  // namespace corvalla::shell::services::time
