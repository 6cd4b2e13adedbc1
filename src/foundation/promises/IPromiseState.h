#pragma once

#include "foundation/promises/IPromise.h"

namespace corvalla::foundation::promises {

// One state of a promise (pending, resolved, rejected); Resolve and Reject tell whether they
// settled it.
template <typename A, typename E>
class IPromiseState : public IPromise<A, E> {
public:
    virtual bool Resolve(const A& value) = 0;
    virtual bool Reject(const E& reason) = 0;
};

}  // namespace corvalla::foundation::promises
