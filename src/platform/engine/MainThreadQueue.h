#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/engine/ErrorBoundary.h"

namespace corvalla::platform::engine {

// Actions to run later on the main thread. Each frame runs, in posting order, the actions posted
// before that frame began; one posted during a frame (also by a running action) waits for the
// next, so a posted action never runs in the frame that posted it. An action that throws is
// reported and the rest still run. Post may be called from any thread; the rest is the loop's.
class MainThreadQueue {
public:
    explicit MainThreadQueue(std::shared_ptr<ErrorBoundary> errors);
    MainThreadQueue(const MainThreadQueue&) = delete;
    MainThreadQueue& operator=(const MainThreadQueue&) = delete;

    // Throws ArgumentNullError for an empty action.
    void Post(std::function<void()> action);

    // The frame loop: at the start of a frame, takes the actions posted so far; in the frame's
    // post phase, runs them and returns how many ran.
    void BeginFrame();
    std::size_t RunDue();
    // Actions posted and not yet run.
    std::size_t PendingCount() const;

private:
    std::shared_ptr<ErrorBoundary> errors_;
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> pending_;  // guarded by mutex_
    std::vector<std::function<void()>> due_;      // main thread only
};

}  // namespace corvalla::platform::engine
