/*
 * Turns the last save stamp into seconds away and publishes the result through a reactive
 * property. Initialize computes once and then subscribes to the return from pause, and both paths
 * go through Compute.
 */
#include "shell/services/time/OfflineTimer.h"

#include <utility>

#include "platform/core/Errors.h"
#include "platform/rx/Unit.h"

namespace corvalla::shell::services::time {

OfflineTimer::OfflineTimer(std::shared_ptr<IApplicationTimePersistence> applicationTimePersistence,
                           std::shared_ptr<foundation::events::IDispatcher> dispatcher,
                           std::shared_ptr<ITimeService> timeService,
                           std::shared_ptr<foundation::logging::ILogger> logger)
    : applicationTimePersistence_(std::move(applicationTimePersistence)),
      dispatcher_(std::move(dispatcher)),
      timeService_(std::move(timeService)),
      logger_(std::move(logger)) {
    disposer_->Add(offlineSeconds_.AsDisposable());
}

OfflineTimer::~OfflineTimer() {
    // The pause subscription captures this, so the bag is ended here, while the members that
    // Compute uses still exist.
    disposer_->Dispose();
}

void OfflineTimer::Initialize() {
    Compute();
    disposer_->Add(dispatcher_->OnPauseLeave().Subscribe([this](const platform::rx::Unit&) { Compute(); }));
}

void OfflineTimer::Compute() {
    // A stamp of 12:00:00 read at 12:05:30 publishes 330; a stamp of 0 ticks publishes 0 without
    // asking the time service.
    const auto stamp = applicationTimePersistence_->LastSavedTimeStamp();
    // A record that was never stamped says nothing about time away. Every return is published,
    // also one as long as the last.
    offlineSeconds_.SetValueAndForceNotify(stamp.Ticks() == 0 ? 0 : timeService_->GetSecondsUntilNow(stamp));
}

}  // namespace corvalla::shell::services::time
