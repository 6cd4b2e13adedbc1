/*
 * Keeps the value of a fulfilled promise and passes it to value callbacks before Then returns.
 * PromiseFacade switches to this state once a value is accepted, and Promise::Resolve returns it
 * directly.
 */
#pragma once

#include <fmt/format.h>

#include <utility>

#include "foundation/promises/IPromiseState.h"
#include "foundation/promises/PromiseText.h"
#include "platform/core/Errors.h"

namespace corvalla::foundation::promises {

// Settled with a value: value callbacks run at once, further settlements are refused.
template <typename A, typename E>
class ResolvedPromise final : public IPromiseState<A, E> {
public:
    using typename IPromise<A, E>::ResolveCallback;
    using typename IPromise<A, E>::RejectCallback;

    explicit ResolvedPromise(A value) : value_(std::move(value)) {}

    // The error callback is dropped unused, since this state can no longer fail.
    IPromise<A, E>& Then(ResolveCallback onResolve, RejectCallback /*onReject*/ = nullptr) override {
        if (!onResolve) {
            throw platform::core::ArgumentNullError("onResolve");
        }
        onResolve(value_);
        // Chained Then calls all receive the stored value, not a callback's result.
        return *this;
    }

    bool Resolve(const A& value) override {
        PromiseText::WriteInfo(
            fmt::format("Tried to resolve an already resolved promise.\nExisting value: {0}\nNew value: {1}",
                        PromiseText::ToJsonText(value_), PromiseText::ToJsonText(value)));
        // After Resolve(1) on a facade, Resolve(2) logs both values and gets false here, so later
        // callbacks still receive 1.
        return false;
    }

    bool Reject(const E& reason) override {
        PromiseText::WriteInfo(
            fmt::format("Tried to reject an already resolved promise.\nExisting value: {0}\nNew reason: {1}",
                        PromiseText::ToJsonText(value_), PromiseText::ToJsonText(reason)));
        return false;
    }

private:
    A value_;
};

}  // namespace corvalla::foundation::promises
