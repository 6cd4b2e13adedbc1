#include "shell/services/time/TimeService.h"

#include <utility>

#include "foundation/logging/LoggerExtensions.h"
#include "platform/core/Errors.h"
#include "platform/text/DateTimeFormat.h"

namespace corvalla::shell::services::time {

using platform::time::DateTime;
using platform::time::DateTimeKind;

TimeService::TimeService(std::shared_ptr<foundation::logging::ILogger> logger,
                         std::shared_ptr<platform::rx::IScheduler> scheduler)
    : logger_(std::move(logger)), scheduler_(std::move(scheduler)) {}

DateTime TimeService::UtcNow() const {
    return DateTime::FromTimePoint(scheduler_->Now());
}

DateTime TimeService::ClientNow() const {
    return UtcNow().ToLocalTime();
}

std::int64_t TimeService::GetSecondsUntilNow(DateTime fromTimestamp) const {
    const DateTime from =
        fromTimestamp.Kind() == DateTimeKind::Local ? fromTimestamp.ToUniversalTime() : fromTimestamp;
    // Whole seconds, truncated toward zero: less than a second ahead still counts as 0.
    const std::int64_t seconds = (UtcNow() - from).Ticks() / platform::time::TimeSpan::TicksPerSecond;
    if (seconds < 0) {
        // The culture's general date and time, as the player's device shows it.
        foundation::logging::LoggerExtensions::Error(
            *logger_, "Provided timestamp lies in future: {0}",
            platform::text::FormatDateTime(from, "M/d/yyyy h:mm:ss tt"));
        return 0;
    }
    return seconds;
}

}  // namespace corvalla::shell::services::time
