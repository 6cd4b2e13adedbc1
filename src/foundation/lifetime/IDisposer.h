#pragma once

#include "platform/rx/IDisposable.h"

namespace corvalla::foundation::lifetime {

// A disposer bag: everything added ends with the bag's scope. Adding to a bag that has already
// ended disposes the item at once.
class IDisposer {
public:
    virtual ~IDisposer() = default;
    virtual void Add(platform::rx::DisposablePtr disposable) = 0;
};

}  // namespace corvalla::foundation::lifetime
