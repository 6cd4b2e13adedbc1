#pragma once

#include "platform/di/Context.h"
#include "app/ProjectEnvironment.h"

namespace corvalla::app {

// The scene installer of the project context, which lives for the whole process. In order:
//   1. the engine's target frame rate: 60 frames per second;
//   2. the project's disposer bag (DisposerType Project), its custom lifecycles and sub-contexts;
//   3. Logger (ILogger, ICrashReportLogger);
//   4. EngineEventDispatcher as IDispatcher;
//   5. ReactiveEventBus as IEventBus;
//   6. the main-thread scheduler every timer runs on (IScheduler), with the engine's other
//      objects (clock, application events, frames, main-thread queue, scenes, tweens) and the
//      machine's services of the environment, all as instances;
//   7. EngineTime;
//   8. DebugService (IDebugService), the build's debug flag;
//   9. SyncedCountdownTimer, transient: every consumer gets its own;
//  10. ServiceInstaller, then SavegameServicesInstaller, then DataInstaller.
class ProjectInstaller final : public platform::di::IInstaller {
public:
    static constexpr int kTargetFrameRate = 60;

    explicit ProjectInstaller(ProjectEnvironment environment);

    void InstallBindings(platform::di::Context& context) override;

private:
    void BindEngineObjects(platform::di::Context& context) const;

    ProjectEnvironment environment_;
};

}  // namespace corvalla::app
