#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "foundation/promises/IPromiseState.h"
#include "foundation/promises/PromiseException.h"
#include "foundation/promises/PromiseText.h"
#include "platform/core/Errors.h"

namespace corvalla::foundation::promises {

// Not settled yet: collects callbacks and runs them, in registration order, when settled.
// A callback that throws stops the run; the callbacks are kept and the state stays pending.
template <typename A, typename E>
class PendingPromise final : public IPromiseState<A, E> {
public:
    using typename IPromise<A, E>::ResolveCallback;
    using typename IPromise<A, E>::RejectCallback;

    PendingPromise() {
        onResolves_.reserve(1);
        onRejects_.reserve(1);
    }

    IPromise<A, E>& Then(ResolveCallback onResolve, RejectCallback onReject = nullptr) override {
        if (!onResolve) {
            throw platform::core::ArgumentNullError("onResolve");
        }
        onResolves_.push_back(std::move(onResolve));
        if (onReject) {
            onRejects_.push_back(std::move(onReject));
        }
        return *this;
    }

    bool Resolve(const A& value) override {
        if (settling_) {
            PromiseText::WriteInfo("Tried to resolve a promise while it is being settled.\nNew value: " +
                                   PromiseText::ToJsonText(value));
            return false;
        }
        RunAll(onResolves_, value);
        Clear();
        return true;
    }

    bool Reject(const E& reason) override {
        if (settling_) {
            PromiseText::WriteInfo("Tried to reject a promise while it is being settled.\nNew reason: " +
                                   PromiseText::ToJsonText(reason));
            return false;
        }
        if (onRejects_.empty()) {
            throw PromiseException<E>(reason);
        }
        RunAll(onRejects_, reason);
        Clear();
        return true;
    }

private:
    // Marks the run so that a callback settling this promise again is refused.
    class SettlingScope {
    public:
        explicit SettlingScope(bool& flag) : flag_(flag) { flag_ = true; }
        ~SettlingScope() { flag_ = false; }
        SettlingScope(const SettlingScope&) = delete;
        SettlingScope& operator=(const SettlingScope&) = delete;

    private:
        bool& flag_;
    };

    // By index and by copy: a callback may register further callbacks while the run goes on,
    // and those run too.
    template <typename Callback, typename Argument>
    void RunAll(const std::vector<Callback>& callbacks, const Argument& argument) {
        SettlingScope scope(settling_);
        for (std::size_t i = 0; i < callbacks.size(); ++i) {
            Callback callback = callbacks[i];
            callback(argument);
        }
    }

    void Clear() {
        onResolves_.clear();
        onRejects_.clear();
    }

    std::vector<ResolveCallback> onResolves_;
    std::vector<RejectCallback> onRejects_;
    bool settling_ = false;
};

}  // namespace corvalla::foundation::promises
