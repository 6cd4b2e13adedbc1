/*
 * Keeps the reason of a failed promise and hands it to error callbacks inside the Then call
 * itself. PromiseFacade installs this state after a rejection and forwards later calls to it,
 * while Promise::Reject returns it directly.
 */
#pragma once

#include <fmt/format.h>

#include <utility>

#include "foundation/promises/IPromiseState.h"
#include "foundation/promises/PromiseException.h"
#include "foundation/promises/PromiseText.h"
#include "platform/core/Errors.h"

namespace corvalla::foundation::promises {

// Settled with an error: error callbacks run at once, a Then without one raises PromiseException,
// further settlements are refused.
template <typename A, typename E>
class RejectedPromise final : public IPromiseState<A, E> {
public:
    using typename IPromise<A, E>::ResolveCallback;
    using typename IPromise<A, E>::RejectCallback;

    explicit RejectedPromise(E reason) : reason_(std::move(reason)) {}

    IPromise<A, E>& Then(ResolveCallback onResolve, RejectCallback onReject = nullptr) override {
        // Checked first, so a missing value callback is an error even though this state never
        // calls one.
        if (!onResolve) {
            throw platform::core::ArgumentNullError("onResolve");
        }
        if (!onReject) {
            // Leaves through Then, so the code that registered no error callback receives it.
            throw PromiseException<E>(reason_);
        }
        onReject(reason_);
        return *this;
    }

    bool Resolve(const A& value) override {
        PromiseText::WriteInfo(
            fmt::format("Tried to resolve an already rejected promise.\nExisting reason: {0}\nNew value: {1}",
                        PromiseText::ToJsonText(reason_), PromiseText::ToJsonText(value)));
        // False makes PromiseFacade::Resolve return before it replaces its handler; true would
        // swap this rejection for a ResolvedPromise.
        return false;
    }

    bool Reject(const E& reason) override {
        PromiseText::WriteInfo(
            fmt::format("Tried to reject an already rejected promise.\nExisting reason: {0}\nNew reason: {1}",
                        PromiseText::ToJsonText(reason_), PromiseText::ToJsonText(reason)));
        return false;
    }

private:
    E reason_;
};

}  // namespace corvalla::foundation::promises
