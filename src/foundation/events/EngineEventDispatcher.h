#pragma once

#include <functional>
#include <memory>

#include "foundation/events/IDispatcher.h"
#include "platform/di/Dependencies.h"
#include "platform/engine/ApplicationEvents.h"
#include "platform/engine/MainThreadQueue.h"
#include "platform/rx/IFrameSource.h"

namespace corvalla::foundation::events {

// IDispatcher over the engine: its application events and the frame clock's phases. Holds no state
// of its own; every stream is the engine's, taken when asked for.
class EngineEventDispatcher final : public IDispatcher {
public:
    using Interfaces = platform::di::Interfaces<IDispatcher>;
    using Dependencies = platform::di::Deps<platform::engine::ApplicationEvents, platform::rx::IFrameSource,
                                            platform::engine::MainThreadQueue>;

    EngineEventDispatcher(std::shared_ptr<platform::engine::ApplicationEvents> application,
                          std::shared_ptr<platform::rx::IFrameSource> frames,
                          std::shared_ptr<platform::engine::MainThreadQueue> mainThread);

    platform::rx::Observable<bool> OnPauseChanged() const override;
    platform::rx::Observable<platform::rx::Unit> OnPauseEnter() const override;
    platform::rx::Observable<platform::rx::Unit> OnPauseLeave() const override;
    platform::rx::Observable<platform::rx::Unit> OnQuit() const override;
    platform::rx::Observable<platform::rx::Unit> EveryFrame() const override;
    platform::rx::Observable<platform::rx::Unit> EveryLateFrame() const override;
    platform::rx::Observable<platform::rx::Unit> EveryFixedStep() const override;

    // Runs the action on a later frame, on the main thread.
    void Post(std::function<void()> action);

private:
    std::shared_ptr<platform::engine::ApplicationEvents> application_;
    std::shared_ptr<platform::rx::IFrameSource> frames_;
    std::shared_ptr<platform::engine::MainThreadQueue> mainThread_;
};

}  // namespace corvalla::foundation::events
