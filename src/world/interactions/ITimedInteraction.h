#pragma once

namespace corvalla::world::interactions {

// A spot where the actor holding it spends a while.
class ITimedInteraction {
public:
    virtual ~ITimedInteraction() = default;

    // Real seconds of one use, read each time it is needed so upgrades apply to the next use.
    virtual double DurationSeconds() const = 0;
};

}  // namespace corvalla::world::interactions
