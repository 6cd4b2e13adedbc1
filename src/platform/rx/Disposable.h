#pragma once

#include <functional>

#include "platform/rx/IDisposable.h"

namespace corvalla::platform::rx {

// Factories of the simple disposables.
class Disposable {
public:
    // A disposable that runs the action on its first Dispose and never again.
    static DisposablePtr Create(std::function<void()> action);

    // A disposable that does nothing.
    static DisposablePtr Empty();
};

}  // namespace corvalla::platform::rx
