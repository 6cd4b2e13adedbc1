#pragma once

#include "platform/rx/IDisposable.h"

namespace corvalla::foundation::lifetime {

// A tween tied to a bag: disposing kills the tween; what is added here ends when the tween dies.
class ITweenDisposable : public platform::rx::IDisposable {
public:
    // True while the tween is still known and playing, paused or kept after completion.
    virtual bool TweenIsActive() const = 0;
    // The item is disposed when the tween is killed (at once when it already was).
    virtual void Add(platform::rx::DisposablePtr disposable) = 0;
};

}  // namespace corvalla::foundation::lifetime
