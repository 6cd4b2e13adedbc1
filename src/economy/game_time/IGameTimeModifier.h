#pragma once

#include "economy/game_time/GameTimePhase.h"
#include "foundation/extensions/ITogglableFeature.h"
#include "platform/time/TimeSpan.h"

namespace corvalla::economy::game_time {

// Jumps of the clock (the night skip, the debug cheats). They work whether the clock runs or not.
// Its switch (SetIsEnabled) stops and restarts game time (the start-game tutorial stops it).
class IGameTimeModifier : public virtual foundation::extensions::ITogglableFeature {
public:
    // To the start of the phase (the latest start among its ranges).
    virtual void SkipToPhase(GameTimePhase phase) = 0;
    // To that time of the same day; 24:00 or later counts one day and lands on 0:00. A negative
    // time throws ArgumentOutOfRangeError naming "time".
    virtual void SkipToTime(platform::time::TimeSpan time) = 0;
};

}  // namespace corvalla::economy::game_time
