#pragma once

#include <memory>

#include "foundation/logging/ILogger.h"
#include "platform/di/Dependencies.h"
#include "platform/rx/IScheduler.h"
#include "shell/services/time/ITimeService.h"

namespace corvalla::shell::services::time {

// The game's wall clock: the scheduler's current time, which is the UTC system time (and a
// clock moved by hand in tests).
class TimeService final : public ITimeService {
public:
    using Interfaces = platform::di::Interfaces<ITimeService>;
    using Dependencies = platform::di::Deps<foundation::logging::ILogger, platform::rx::IScheduler>;
    TimeService(std::shared_ptr<foundation::logging::ILogger> logger,
                std::shared_ptr<platform::rx::IScheduler> scheduler);

    platform::time::DateTime UtcNow() const override;
    platform::time::DateTime ClientNow() const override;
    std::int64_t GetSecondsUntilNow(platform::time::DateTime fromTimestamp) const override;

private:
    std::shared_ptr<foundation::logging::ILogger> logger_;
    std::shared_ptr<platform::rx::IScheduler> scheduler_;
};

}  // namespace corvalla::shell::services::time
