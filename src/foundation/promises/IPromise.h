#pragma once

#include <functional>

namespace corvalla::foundation::promises {

// A synchronous promise of a value A or an error E. Callbacks run in the call that settles the
// promise, or at once when it is already settled.
template <typename A, typename E>
class IPromise {
public:
    using ValueType = A;
    using ErrorType = E;
    using ResolveCallback = std::function<void(const A&)>;
    using RejectCallback = std::function<void(const E&)>;

    virtual ~IPromise() = default;

    // Registers on this promise and returns it, so chained Then calls all register on the same
    // promise. onResolve is required; without onReject an error raises PromiseException.
    virtual IPromise& Then(ResolveCallback onResolve, RejectCallback onReject = nullptr) = 0;
};

}  // namespace corvalla::foundation::promises
