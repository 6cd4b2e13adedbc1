#pragma once

#include <vector>

#include "economy/game_time/GameTimePhase.h"
#include "platform/core/Vector.h"

namespace corvalla::economy::game_time {

// The world's light in one phase of the day: a colour (red, green, blue, alpha; 0 to 1) and an
// intensity (0 dark to 1 full daylight) that scales it.
struct GameTimePhaseItem {
    GameTimePhase Phase = GameTimePhase::Dawn;
    float LightIntensity = 1.0f;
    platform::core::Color LightColor = platform::core::Color::White();
};

// The clock's light per phase (a configuration asset). Refused at construction, so a broken
// asset stops the start instead of the light mid-game: a phase without an item
// (InvalidOperationError naming it), an intensity or colour channel outside 0 to 1 or not a
// number, a transition duration below 0 or not finite (ArgumentOutOfRangeError). The first item of a phase
// counts.
class GameTimePhaseConfig {
public:
    // lightTransitionDurationSeconds: how long the light takes from one phase's values to the
    // next (a finite number, 0 or more).
    GameTimePhaseConfig(std::vector<GameTimePhaseItem> gameTimePhaseItems,
                        float lightTransitionDurationSeconds);

    const GameTimePhaseItem& GetGameTimePhaseItem(GameTimePhase phase) const;
    const std::vector<GameTimePhaseItem>& Items() const { return gameTimePhaseItems_; }
    float LightTransitionDurationSeconds() const { return lightTransitionDurationSeconds_; }

private:
    std::vector<GameTimePhaseItem> gameTimePhaseItems_;
    float lightTransitionDurationSeconds_;
};

}  // namespace corvalla::economy::game_time
