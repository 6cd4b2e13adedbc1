/*
 * Calls one hook on each live context per round; the three public ticks differ only in the member
 * function they hand to Run. Disposing a registration just marks its entry, and the list shrinks
 * at the end of a round, so hooks may add, end or remove contexts while the loop runs.
 */
#include "platform/engine/ContextTicker.h"

#include <string>
#include <utility>

#include "platform/core/Errors.h"
#include "platform/rx/Disposable.h"

namespace corvalla::platform::engine {

ContextTicker::ContextTicker(std::shared_ptr<ErrorBoundary> errors) : errors_(std::move(errors)) {
    if (!errors_) {
        throw core::ArgumentNullError("errors");
    }
}

rx::DisposablePtr ContextTicker::Add(const std::shared_ptr<di::Context>& context) {
    if (!context) {
        throw core::ArgumentNullError("context");
    }
    auto entry = std::make_shared<Entry>(Entry{context});
    entries_.push_back(entry);
    std::weak_ptr<Entry> weak = entry;
    // The disposable may outlive the ticker; the weak pointer then makes it do nothing.
    return rx::Disposable::Create([weak] {
        if (auto e = weak.lock()) {
            e->removed = true;
        }
    });
}

void ContextTicker::Tick() {
    Run(&di::Context::Tick, "tick");
}
void ContextTicker::LateTick() {
    Run(&di::Context::LateTick, "late tick");
}
void ContextTicker::FixedTick() {
    Run(&di::Context::FixedTick, "fixed tick");
}

void ContextTicker::Run(Round round, const char* where) {
    // Iterating over a copy means a context added by a hook waits for the next round.
    const auto snapshot = entries_;
    for (const auto& entry : snapshot) {
        auto context = entry->context.lock();
        // Checked right before each call, so a context removed earlier in this round is skipped.
        if (entry->removed || !context || context->HasEnded()) {
            continue;
        }
        const std::string boundary = std::string(where) + " of context '" + context->Name() + "'";
        auto onError = [this, &boundary](std::exception_ptr error) { errors_->Report(boundary, error); };
        errors_->Run(boundary, [&] { ((*context).*round)(onError); });
    }
    std::erase_if(entries_, [](const auto& entry) {
        auto context = entry->context.lock();
        return entry->removed || !context || context->HasEnded();
    });
}

}  // namespace corvalla::platform::engine
