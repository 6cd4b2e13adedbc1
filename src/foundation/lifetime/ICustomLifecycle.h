#pragma once

namespace corvalla::foundation::lifetime {

// A resettable group inside a scope: Reset ends everything added since the last reset.
class ICustomLifecycle {
public:
    virtual ~ICustomLifecycle() = default;
    virtual void Reset() = 0;
};

}  // namespace corvalla::foundation::lifetime
