/*
 * Collects actions from any thread under a mutex and runs them in batches through the error
 * boundary. RunPending takes the whole list in one swap, so whatever is posted afterwards lands in
 * the next batch.
 */
#include "platform/engine/MainThreadQueue.h"

#include <utility>

#include "platform/core/Errors.h"

namespace corvalla::platform::engine {

MainThreadQueue::MainThreadQueue(std::shared_ptr<ErrorBoundary> errors) : errors_(std::move(errors)) {
    if (!errors_) {
        throw core::ArgumentNullError("errors");
    }
}

void MainThreadQueue::Post(std::function<void()> action) {
    if (!action) {
        throw core::ArgumentNullError("action");
    }
    std::lock_guard lock(mutex_);
    pending_.push_back(std::move(action));
}

std::size_t MainThreadQueue::RunPending() {
    std::vector<std::function<void()>> due;
    {
        std::lock_guard lock(mutex_);
        due.swap(pending_);
    }
    // Runs with the mutex free: an action that calls Post would otherwise deadlock.
    for (auto& action : due) {
        errors_->Run("posted action", action);
    }
    return due.size();
}

std::size_t MainThreadQueue::PendingCount() const {
    std::lock_guard lock(mutex_);
    return pending_.size();
}

}  // namespace corvalla::platform::engine
