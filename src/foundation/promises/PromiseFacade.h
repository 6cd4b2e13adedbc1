#pragma once

#include <memory>

#include "foundation/promises/IPromiseState.h"
#include "foundation/promises/IResolver.h"
#include "foundation/promises/PendingPromise.h"
#include "foundation/promises/RejectedPromise.h"
#include "foundation/promises/ResolvedPromise.h"

namespace corvalla::foundation::promises {

// The promise callers hold: empty until first used, then pending, finally resolved or rejected.
// The first accepted value or reason stays; later ones are logged and refused.
template <typename A, typename E>
class PromiseFacade : public IPromise<A, E>, public IResolver<A, E> {
public:
    using typename IPromise<A, E>::ResolveCallback;
    using typename IPromise<A, E>::RejectCallback;

    IPromise<A, E>& Then(ResolveCallback onResolve, RejectCallback onReject = nullptr) override {
        if (!handler_) {
            handler_ = std::make_shared<PendingPromise<A, E>>();
        }
        // Held locally: a callback may replace the handler while it runs.
        auto handler = handler_;
        handler->Then(std::move(onResolve), std::move(onReject));
        return *this;
    }

    void Resolve(const A& value) override {
        if (auto handler = handler_; handler && !handler->Resolve(value)) {
            return;
        }
        handler_ = std::make_shared<ResolvedPromise<A, E>>(value);
    }

    virtual void Reject(const E& reason) {
        if (auto handler = handler_; handler && !handler->Reject(reason)) {
            return;
        }
        handler_ = std::make_shared<RejectedPromise<A, E>>(reason);
    }

private:
    std::shared_ptr<IPromiseState<A, E>> handler_;
};

}  // namespace corvalla::foundation::promises
