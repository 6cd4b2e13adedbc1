#pragma once

namespace corvalla::foundation::timing {

// The engine's frame clock, in single-precision seconds.
class IApplicationTime {
public:
    virtual ~IApplicationTime() = default;
    // Duration of the last frame on the scaled clock (0 while paused).
    virtual float DeltaTime() const = 0;
    // Scaled seconds since the application started.
    virtual float Time() const = 0;
    // Real seconds since the start, unaffected by the time scale and pauses of the engine clock.
    virtual float RealtimeSinceStartup() const = 0;
};

}  // namespace corvalla::foundation::timing
