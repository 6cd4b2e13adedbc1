#include "platform/rx/Disposable.h"

#include <utility>

namespace corvalla::platform::rx {

namespace {

class ActionDisposable final : public IDisposable {
public:
    explicit ActionDisposable(std::function<void()> action) : action_(std::move(action)) {}

    void Dispose() override {
        if (!action_) {
            return;
        }
        // Take the action out first so a re-entrant Dispose from inside it does nothing.
        auto action = std::move(action_);
        action_ = nullptr;
        action();
    }

private:
    std::function<void()> action_;
};

class EmptyDisposable final : public IDisposable {
public:
    void Dispose() override {}
};

}  // namespace

DisposablePtr Disposable::Create(std::function<void()> action) {
    return std::make_shared<ActionDisposable>(std::move(action));
}

DisposablePtr Disposable::Empty() { return std::make_shared<EmptyDisposable>(); }

}  // namespace corvalla::platform::rx
