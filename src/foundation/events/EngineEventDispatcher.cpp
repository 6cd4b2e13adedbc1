/*
 * Gathers the engine's application events, frame phases and main thread queue behind one object.
 * Pause and resume are both filtered from the single pause stream, while quit and the frame phases
 * pass through unchanged. Post goes the other way and hands work to the engine.
 */
#include "foundation/events/EngineEventDispatcher.h"

#include <utility>

#include "platform/core/Errors.h"

namespace corvalla::foundation::events {

namespace rx = platform::rx;

EngineEventDispatcher::EngineEventDispatcher(std::shared_ptr<platform::engine::ApplicationEvents> application,
                                             std::shared_ptr<rx::IFrameSource> frames,
                                             std::shared_ptr<platform::engine::MainThreadQueue> mainThread)
    : application_(std::move(application)), frames_(std::move(frames)), mainThread_(std::move(mainThread)) {}

rx::Observable<bool> EngineEventDispatcher::OnPauseChanged() const {
    return application_->OnPauseChanged();
}

rx::Observable<rx::Unit> EngineEventDispatcher::OnPauseEnter() const {
    // For the flags true, false, true this emits twice; the flag itself is dropped, as it would be
    // true each time.
    return OnPauseChanged().Where([](bool paused) { return paused; }).AsUnit();
}

rx::Observable<rx::Unit> EngineEventDispatcher::OnPauseLeave() const {
    // The negated filter sends each flag to exactly one of the two streams.
    return OnPauseChanged().Where([](bool paused) { return !paused; }).AsUnit();
}

rx::Observable<rx::Unit> EngineEventDispatcher::OnQuit() const {
    return application_->OnQuit();
}

rx::Observable<rx::Unit> EngineEventDispatcher::EveryFrame() const {
    return frames_->OnUpdate();
}

rx::Observable<rx::Unit> EngineEventDispatcher::EveryLateFrame() const {
    return frames_->OnLateUpdate();
}

rx::Observable<rx::Unit> EngineEventDispatcher::EveryFixedStep() const {
    return frames_->OnFixedUpdate();
}

// The action runs after this call has returned, so whatever it captures by reference must still
// exist then.
void EngineEventDispatcher::Post(std::function<void()> action) {
    mainThread_->Post(std::move(action));
}

}  // namespace corvalla::foundation::events
