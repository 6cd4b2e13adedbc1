#pragma once

#include <memory>

#include "platform/rx/CompositeDisposable.h"
#include "platform/rx/IDisposable.h"

namespace corvalla::foundation::lifetime {

// Base of objects that their owner disposes. Dispose runs OnDispose (on every call), then ends
// the own group (once). Destroying the object also ends the group, so no subscription outlives it.
class AbstractDisposable : public platform::rx::IDisposable {
public:
    AbstractDisposable(const AbstractDisposable&) = delete;
    AbstractDisposable& operator=(const AbstractDisposable&) = delete;
    ~AbstractDisposable() override;

    void Dispose() override;

protected:
    AbstractDisposable();

    // Releases what is not in the group; empty by default.
    virtual void OnDispose() {}

    std::shared_ptr<platform::rx::CompositeDisposable> disposer_;
};

}  // namespace corvalla::foundation::lifetime
