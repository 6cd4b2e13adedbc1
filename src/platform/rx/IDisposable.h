#pragma once

#include <memory>

namespace corvalla::platform::rx {

// Something that holds a resource until it is disposed. Dispose is idempotent: only the first
// call has an effect.
class IDisposable {
public:
    virtual ~IDisposable() = default;
    virtual void Dispose() = 0;
};

// Disposables are shared handles: whoever holds one may end it; dropping the handle does not.
using DisposablePtr = std::shared_ptr<IDisposable>;

}  // namespace corvalla::platform::rx
