/*
 * Keeps one list of shared entries per hook phase and runs a list through the error boundary. The
 * disposable from Add only empties its entry; Run passes over emptied entries and drops them from
 * the list after the loop. Entries are shared so that a removal made during a run shows in the
 * copy being walked.
 */
#include "platform/engine/FrameHooks.h"

#include <string>
#include <utility>

#include "platform/core/Errors.h"
#include "platform/rx/Disposable.h"

namespace corvalla::platform::engine {

FrameHooks::FrameHooks(std::shared_ptr<ErrorBoundary> errors) : errors_(std::move(errors)) {
    if (!errors_) {
        throw core::ArgumentNullError("errors");
    }
}

rx::DisposablePtr FrameHooks::Add(FrameHook phase, std::function<void()> action) {
    const auto index = static_cast<std::size_t>(phase);
    if (index >= phases_.size()) {
        throw core::ArgumentOutOfRangeError("phase", "Unknown frame hook");
    }
    if (!action) {
        throw core::ArgumentNullError("action");
    }
    auto entry = std::make_shared<Entry>(Entry{std::move(action)});
    phases_[index].push_back(entry);
    std::weak_ptr<Entry> weak = entry;
    return rx::Disposable::Create([weak] {
        if (auto e = weak.lock()) {
            e->action = nullptr;
        }
    });
}

void FrameHooks::Run(FrameHook phase) {
    const auto index = static_cast<std::size_t>(phase);
    // Walks a copy, because a callback that adds to this phase may reallocate the vector.
    const Phase snapshot = phases_.at(index);
    const std::string where(FrameHookExtensions::Name(phase));
    for (const auto& entry : snapshot) {
        if (entry->action) {
            auto action = entry->action;  // the callback may remove itself
            errors_->Run(where, action);
        }
    }
    std::erase_if(phases_[index], [](const auto& entry) { return !entry->action; });
}

}  // namespace corvalla::platform::engine
