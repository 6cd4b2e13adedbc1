/*
 * Holds the pause and quit state and publishes its changes through two subjects, which subscribers
 * reach only through the error boundary.
 */
#include "platform/engine/ApplicationEvents.h"

#include <utility>

#include "platform/core/Errors.h"

namespace corvalla::platform::engine {

ApplicationEvents::ApplicationEvents(std::shared_ptr<ErrorBoundary> errors) : errors_(std::move(errors)) {
    if (!errors_) {
        throw core::ArgumentNullError("errors");
    }
}

rx::Observable<bool> ApplicationEvents::OnPauseChanged() const {
    return errors_->Guard(pauseChanged_.AsObservable(), "application pause");
}

rx::Observable<rx::Unit> ApplicationEvents::OnQuit() const {
    return errors_->Guard(quitRaised_.AsObservable(), "application quit");
}

void ApplicationEvents::SetPaused(bool paused) {
    // Once the application has quit, the pause state is frozen at its last value.
    if (paused == paused_ || quit_) {
        return;
    }
    // Stored before publishing, so a listener that calls IsPaused sees the new state.
    paused_ = paused;
    pauseChanged_.OnNext(paused);
}

void ApplicationEvents::RaiseQuit() {
    if (quit_) {
        return;
    }
    // Set before publishing, so a listener that calls RaiseQuit again returns at once instead of
    // publishing a second quit.
    quit_ = true;
    quitRaised_.OnNext(rx::Unit{});
    quitRaised_.OnCompleted();
}

}  // namespace corvalla::platform::engine
