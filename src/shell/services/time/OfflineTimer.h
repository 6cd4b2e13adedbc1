#pragma once

#include <cstdint>
#include <memory>

#include "foundation/events/IDispatcher.h"
#include "foundation/lifetime/AbstractDisposableFeature.h"
#include "foundation/logging/ILogger.h"
#include "platform/di/Dependencies.h"
#include "platform/di/Hooks.h"
#include "platform/rx/ReactiveProperty.h"
#include "shell/services/time/IApplicationTimePersistence.h"
#include "shell/services/time/IOfflineTimeProvider.h"
#include "shell/services/time/ITimeService.h"

namespace corvalla::shell::services::time {

// Computes how long the player was away: once at its start hook (the game scene's start) and
// again on every return from pause, publishing each value, also one equal to the last. Its start
// hook must run after the listeners of OfflineSeconds have subscribed (the idle-cash pop-up).
class OfflineTimer final : public foundation::lifetime::AbstractDisposableFeature,
                           public IOfflineTimeProvider,
                           public platform::di::IInitializable {
public:
    using Interfaces = platform::di::Interfaces<IOfflineTimeProvider>;
    using Dependencies = platform::di::Deps<IApplicationTimePersistence, foundation::events::IDispatcher,
                                            ITimeService, foundation::logging::ILogger>;
    using PostInject = platform::di::Deps<foundation::lifetime::IDisposer>;
    OfflineTimer(std::shared_ptr<IApplicationTimePersistence> applicationTimePersistence,
                 std::shared_ptr<foundation::events::IDispatcher> dispatcher,
                 std::shared_ptr<ITimeService> timeService,
                 std::shared_ptr<foundation::logging::ILogger> logger);
    ~OfflineTimer() override;

    void Initialize() override;

    const platform::rx::IReadOnlyReactiveProperty<std::int64_t>& OfflineSeconds() const override {
        return offlineSeconds_;
    }

private:
    void Compute();

    std::shared_ptr<IApplicationTimePersistence> applicationTimePersistence_;
    std::shared_ptr<foundation::events::IDispatcher> dispatcher_;
    std::shared_ptr<ITimeService> timeService_;
    std::shared_ptr<foundation::logging::ILogger> logger_;
    platform::rx::ReactiveProperty<std::int64_t> offlineSeconds_{0};
};

}  // namespace corvalla::shell::services::time
