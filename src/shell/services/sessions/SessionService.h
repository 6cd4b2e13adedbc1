#pragma once

#include <memory>

#include "foundation/events/IDispatcher.h"
#include "foundation/lifetime/IDisposer.h"
#include "foundation/savegame/ISavegameScheduler.h"
#include "platform/di/Dependencies.h"
#include "platform/di/Hooks.h"
#include "platform/rx/IScheduler.h"
#include "platform/rx/ReplaySubject.h"
#include "platform/rx/SerialDisposable.h"
#include "shell/savegame/Savegame.h"
#include "shell/services/sessions/ISessionConfig.h"
#include "shell/services/sessions/ISessionService.h"

namespace corvalla::shell::services::sessions {

// Divides play into sessions and counts play time in the savegame's SessionSavegame, which only
// this service writes. A session starts at the savegame scene's start and at a return from pause
// after at least MinInactiveTimeForNewSessionStartSeconds away; play time grows by the refresh
// interval on every tick of a timer on the scaled clock (so it rests while paused). The session
// end is stamped on pause, on quit and when the savegame scene ends, and before every save that
// the save scheduler announces: the save on quit runs before the quit reaches this service, and
// must already carry the stamp.
//
// A refresh interval of 0 or less is a broken configuration: the constructor throws
// ArgumentOutOfRangeError naming "SessionTimerRefreshIntervalSeconds".
class SessionService final : public ISessionService, public platform::di::IInitializable {
public:
    using Interfaces = platform::di::Interfaces<ISessionService>;
    using Dependencies =
        platform::di::Deps<savegame::Savegame, ISessionConfig, platform::rx::IScheduler,
                           foundation::events::IDispatcher, foundation::savegame::ISavegameScheduler,
                           foundation::lifetime::IDisposer>;
    SessionService(std::shared_ptr<savegame::Savegame> savegame, std::shared_ptr<ISessionConfig> config,
                   std::shared_ptr<platform::rx::IScheduler> scheduler,
                   std::shared_ptr<foundation::events::IDispatcher> dispatcher,
                   std::shared_ptr<foundation::savegame::ISavegameScheduler> savegameScheduler,
                   std::shared_ptr<foundation::lifetime::IDisposer> disposer);

    // The start hook: the first session check, then pause, quit and end-of-scene handling.
    void Initialize() override;

    platform::rx::Observable<platform::rx::Unit> OnSessionStart() const override {
        return state_->sessionStart;
    }

private:
    // Everything the subscriptions reach, shared with them so no callback can outlive it.
    struct State {
        std::shared_ptr<savegame::Savegame> savegame;
        std::shared_ptr<platform::rx::IScheduler> scheduler;
        int minInactiveSeconds = 0;
        int refreshIntervalSeconds = 0;
        platform::rx::SerialDisposable playTimeTimer;
        platform::rx::ReplaySubject<platform::rx::Unit> sessionStart{1};

        savegame::SessionSavegame& Record() const { return savegame->Data.SessionSavegame; }
        std::int64_t NowTicks() const;
        void PrepareSessionStart(const std::shared_ptr<State>& self);
        void StartSessionTimer(const std::shared_ptr<State>& self);
        void StartNewSession();
        void SetSessionEndTimestampToNow();
        void IncrementSessionTimeTicks(std::int64_t refreshIntervalTicks);
    };

    std::shared_ptr<State> state_;
    std::shared_ptr<foundation::events::IDispatcher> dispatcher_;
    std::shared_ptr<foundation::savegame::ISavegameScheduler> savegameScheduler_;
    std::shared_ptr<foundation::lifetime::IDisposer> disposer_;
};

}  // namespace corvalla::shell::services::sessions
