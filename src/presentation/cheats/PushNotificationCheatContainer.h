/*
 * One button action joins two services: the time service supplies the moment, and the notification
 * service receives the finished notification.
 */
#pragma once

#include <memory>

#include "outside/push_notifications/IPushNotificationService.h"
#include "platform/di/Dependencies.h"
#include "presentation/cheats/AbstractCheatContainer.h"
#include "shell/services/time/ITimeService.h"

namespace corvalla::presentation::cheats {

// Plans a test reminder five seconds ahead.
class PushNotificationCheatContainer final : public AbstractCheatContainer {
public:
    // Counted in seconds from the press of the button, not from the container's construction.
    static constexpr double TestDelaySeconds = 5.0;

    using Interfaces = platform::di::Interfaces<>;
    using Dependencies =
        platform::di::Deps<platform::engine::debug::IDebugOptions, foundation::lifetime::IDisposer,
                           outside::push_notifications::IPushNotificationService,
                           shell::services::time::ITimeService>;
    // Dereferences options and disposer to build the base, so neither may be null; the two
    // services are only stored here and first used at a press.
    PushNotificationCheatContainer(
        std::shared_ptr<platform::engine::debug::IDebugOptions> options,
        std::shared_ptr<foundation::lifetime::IDisposer> disposer,
        std::shared_ptr<outside::push_notifications::IPushNotificationService> pushNotificationService,
        std::shared_ptr<shell::services::time::ITimeService> timeService);

    // "Test Title", "Test Text", of the test kind, at the local time now plus five seconds.
    void ScheduleTestNotification();

private:
    // Takes over the planning; the container keeps no record of what it has scheduled.
    std::shared_ptr<outside::push_notifications::IPushNotificationService> pushNotificationService_;
    // Asked once per press for the current UTC time.
    std::shared_ptr<shell::services::time::ITimeService> timeService_;
};

}  // namespace corvalla::presentation::cheats
