#pragma once

#include <memory>

#include "platform/engine/ErrorBoundary.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Subject.h"
#include "platform/rx/Unit.h"

namespace corvalla::platform::engine {

// The application's pause and quit events. The window backend reports minimising and focus
// changes through the engine's SetPaused; the frame loop raises the quit. Every subscriber is
// behind the error boundary: one that throws is logged and the others still hear the event
// (the save on pause must not be skipped because an earlier listener failed).
class ApplicationEvents {
public:
    explicit ApplicationEvents(std::shared_ptr<ErrorBoundary> errors);
    ApplicationEvents(const ApplicationEvents&) = delete;
    ApplicationEvents& operator=(const ApplicationEvents&) = delete;

    // true when the application is paused, false when it resumes; changes only.
    rx::Observable<bool> OnPauseChanged() const;
    // Once, when the application quits, then completes. A subscriber after the quit only
    // receives the completion.
    rx::Observable<rx::Unit> OnQuit() const;

    bool IsPaused() const { return paused_; }
    bool HasQuit() const { return quit_; }

    // Publishes a change of the pause state; the same state again does nothing.
    void SetPaused(bool paused);
    // Publishes the quit; later calls do nothing.
    void RaiseQuit();

private:
    std::shared_ptr<ErrorBoundary> errors_;
    rx::Subject<bool> pauseChanged_;
    rx::Subject<rx::Unit> quitRaised_;
    bool paused_ = false;
    bool quit_ = false;
};

}  // namespace corvalla::platform::engine
