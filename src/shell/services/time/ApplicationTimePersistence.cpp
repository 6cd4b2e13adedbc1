/*
 * Keeps the savegame's time stamp current by rewriting a shared record each time the save
 * scheduler announces a save. Initialize must have run for that to happen. LastSavedTimeStamp
 * reads the same record, so it gives the loaded value until the first announced save and the newer
 * one afterwards.
 */
#include "shell/services/time/ApplicationTimePersistence.h"

#include <utility>

#include "platform/core/Errors.h"
#include "platform/rx/Unit.h"

namespace corvalla::shell::services::time {

using platform::time::DateTime;

ApplicationTimePersistence::ApplicationTimePersistence(
    std::shared_ptr<savegame::ApplicationTimeSavegame> record,
    std::shared_ptr<foundation::savegame::ISavegameScheduler> savegameScheduler,
    std::shared_ptr<platform::rx::IScheduler> scheduler,
    std::shared_ptr<foundation::lifetime::IDisposer> disposer)
    : record_(std::move(record)),
      savegameScheduler_(std::move(savegameScheduler)),
      scheduler_(std::move(scheduler)),
      disposer_(std::move(disposer)) {}

void ApplicationTimePersistence::Initialize() {
    // The lambda keeps the record and the clock, not this object: the bag may outlive it.
    disposer_->Add(savegameScheduler_->OnBeforeSaving().Subscribe(
        [record = record_, scheduler = scheduler_](const platform::rx::Unit&) {
            // Runs before the data is written, so the stored savegame carries the time of this
            // save and not of the one before.
            record->LastSavedTimeStamp.SetTime(DateTime::FromTimePoint(scheduler->Now()));
        }));
}

DateTime ApplicationTimePersistence::LastSavedTimeStamp() const {
    return record_->LastSavedTimeStamp.Time();
}

}  // namespace corvalla::shell::services::time
