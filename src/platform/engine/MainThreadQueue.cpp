#include "platform/engine/MainThreadQueue.h"

#include <iterator>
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

void MainThreadQueue::BeginFrame() {
    std::lock_guard lock(mutex_);
    due_.insert(due_.end(), std::make_move_iterator(pending_.begin()),
                std::make_move_iterator(pending_.end()));
    pending_.clear();
}

std::size_t MainThreadQueue::RunDue() {
    std::vector<std::function<void()>> due;
    due.swap(due_);
    for (auto& action : due) {
        errors_->Run("posted action", action);
    }
    return due.size();
}

std::size_t MainThreadQueue::PendingCount() const {
    std::lock_guard lock(mutex_);
    return pending_.size() + due_.size();
}

}  // namespace corvalla::platform::engine
