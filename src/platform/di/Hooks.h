#pragma once

#include "platform/rx/IDisposable.h"

namespace corvalla::platform::di {

// Lifecycle hooks. A single-instance binding whose class derives from any of these is created
// when its context starts; the context then drives the hook. Transients, factory products and
// bound instances are never hooked: whoever owns them drives them.

// Runs once after all installers of the context, in binding order.
class IInitializable {
public:
    virtual ~IInitializable() = default;
    virtual void Initialize() = 0;
};

// Runs on every Context::Tick(), in binding order.
class ITickable {
public:
    virtual ~ITickable() = default;
    virtual void Tick() = 0;
};

// Runs on every Context::LateTick(), after the frame's ticks, in binding order.
class ILateTickable {
public:
    virtual ~ILateTickable() = default;
    virtual void LateTick() = 0;
};

// Runs on every Context::FixedTick(), once per fixed step, in binding order.
class IFixedTickable {
public:
    virtual ~IFixedTickable() = default;
    virtual void FixedTick() = 0;
};

// Runs once when the context ends, in reverse binding order, before any object is destroyed.
// The dispose hook is the reactive layer's disposable, so a disposer bag (or any other
// disposable) bound as a single in a context ends with that context.
using IDisposable = rx::IDisposable;

}  // namespace corvalla::platform::di
