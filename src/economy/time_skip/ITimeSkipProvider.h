#pragma once

#include "platform/rx/IReadOnlyReactiveProperty.h"
#include "platform/rx/ReactiveCommand.h"

namespace corvalla::economy::time_skip {

// The night offer to skip to the morning by video.
class ITimeSkipProvider {
public:
    virtual ~ITimeSkipProvider() = default;

    // Can execute while the offer stands; executing it plays the video.
    virtual platform::rx::ReactiveCommand<>& ShowAdCommand() = 0;
    // Inside the night window, not declined, and a video can be shown.
    virtual const platform::rx::IReadOnlyReactiveProperty<bool>& IsTimeSkipAvailable() const = 0;
};

// The player's "no".
class ITimeSkipModifier {
public:
    virtual ~ITimeSkipModifier() = default;
    // Before the reminder minute the offer returns at it; at or after it, it ends for the scene.
    virtual void Dismiss() = 0;
};

}  // namespace corvalla::economy::time_skip
