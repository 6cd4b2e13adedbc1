#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/engine/ErrorBoundary.h"

namespace corvalla::platform::engine {

// Actions to run later on the main thread. The frame loop runs, once per frame, every action
// posted before that frame's turn, in posting order; an action posted meanwhile (also by a running
// action) waits for the next frame. An action that throws is reported and the rest still run.
// Post may be called from any thread; everything else is for the main thread.
class MainThreadQueue {
public:
    explicit MainThreadQueue(std::shared_ptr<ErrorBoundary> errors);
    MainThreadQueue(const MainThreadQueue&) = delete;
    MainThreadQueue& operator=(const MainThreadQueue&) = delete;

    // Throws ArgumentNullError for an empty action.
    void Post(std::function<void()> action);

    // The frame loop's turn; returns how many actions ran.
    std::size_t RunPending();
    std::size_t PendingCount() const;

private:
    std::shared_ptr<ErrorBoundary> errors_;
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> pending_;
};

}  // namespace corvalla::platform::engine
