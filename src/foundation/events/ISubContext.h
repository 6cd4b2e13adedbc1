#pragma once

#include "platform/rx/IDisposable.h"

namespace corvalla::foundation::events {

// The handle of a child context made by the sub-context factory.
class ISubContext {
public:
    virtual ~ISubContext() = default;
    // The item ends with the child context (at once when the child has already ended).
    virtual void Add(platform::rx::DisposablePtr disposable) = 0;
};

}  // namespace corvalla::foundation::events
