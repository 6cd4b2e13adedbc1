/*
 * Declares the factory that returns a freshly stamped time record by value, with the scheduler as
 * its only dependency.
 */
#pragma once

#include <memory>

#include "platform/di/Dependencies.h"
#include "platform/rx/IScheduler.h"
#include "shell/services/time/IApplicationTimeSavegameFactory.h"

namespace corvalla::shell::services::time {

class ApplicationTimeSavegameFactory final : public IApplicationTimeSavegameFactory {
public:
    using Interfaces = platform::di::Interfaces<IApplicationTimeSavegameFactory>;
    using Dependencies = platform::di::Deps<platform::rx::IScheduler>;
    explicit ApplicationTimeSavegameFactory(std::shared_ptr<platform::rx::IScheduler> scheduler);

    savegame::ApplicationTimeSavegame CreateSavegame() const override;

private:
    // Source of the stamp's time, read through IScheduler just as ApplicationTimePersistence does
    // for the later stamps.
    std::shared_ptr<platform::rx::IScheduler> scheduler_;
};

}  // namespace corvalla::shell::services::time
