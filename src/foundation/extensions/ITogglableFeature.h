#pragma once

namespace corvalla::foundation::extensions {

// A feature that can be switched off and on (the clock, spawners, idle time, the VIP guest).
// Switched off, its timers keep running and their ticks are ignored.
class ITogglableFeature {
public:
    virtual ~ITogglableFeature() = default;
    virtual void SetIsEnabled(bool isEnabled) = 0;
};

}  // namespace corvalla::foundation::extensions
