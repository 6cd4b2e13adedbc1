#pragma once

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "platform/engine/ErrorBoundary.h"
#include "platform/engine/FrameHook.h"
#include "platform/rx/IDisposable.h"

namespace corvalla::platform::engine {

// The callbacks plugged into the frame's hook phases. Each phase runs its callbacks in the order
// they were added; one added while its phase runs waits for the next frame, one removed while it
// runs is skipped. A callback that throws is reported and the others still run.
class FrameHooks {
public:
    explicit FrameHooks(std::shared_ptr<ErrorBoundary> errors);
    FrameHooks(const FrameHooks&) = delete;
    FrameHooks& operator=(const FrameHooks&) = delete;

    // Disposing the result removes the callback. Throws ArgumentNullError for an empty action,
    // ArgumentOutOfRangeError for a phase outside FrameHook.
    rx::DisposablePtr Add(FrameHook phase, std::function<void()> action);
    void Run(FrameHook phase);

private:
    struct Entry {
        std::function<void()> action;  // empty once removed
    };
    using Phase = std::vector<std::shared_ptr<Entry>>;

    std::shared_ptr<ErrorBoundary> errors_;
    std::array<Phase, 4> phases_;
};

}  // namespace corvalla::platform::engine
