#pragma once

#include <memory>
#include <vector>

#include "platform/di/Context.h"
#include "platform/engine/ErrorBoundary.h"
#include "platform/rx/IDisposable.h"

namespace corvalla::platform::engine {

// Drives the tick hooks of the registered contexts from the frame loop, the contexts in
// registration order (project, savegame scene, game scene). A hook that throws is reported and
// the rest of the round goes on. The ticker holds the contexts weakly: an ended or destroyed
// context is skipped and dropped.
class ContextTicker {
public:
    explicit ContextTicker(std::shared_ptr<ErrorBoundary> errors);
    ContextTicker(const ContextTicker&) = delete;
    ContextTicker& operator=(const ContextTicker&) = delete;

    // Disposing the result stops ticking the context. Throws ArgumentNullError for null.
    rx::DisposablePtr Add(const std::shared_ptr<di::Context>& context);

    void Tick();
    void LateTick();
    void FixedTick();

private:
    struct Entry {
        std::weak_ptr<di::Context> context;
        bool removed = false;
    };
    using Round = void (di::Context::*)(const di::Context::HookErrorHandler&);

    void Run(Round round, const char* where);

    std::shared_ptr<ErrorBoundary> errors_;
    std::vector<std::shared_ptr<Entry>> entries_;
};

}  // namespace corvalla::platform::engine
