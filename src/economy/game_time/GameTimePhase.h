#pragma once

#include "shell/design/GameTimePhase.h"

namespace corvalla::economy::game_time {

// The phases of the game day: Dawn 0, Morning 1, Midday 2, Afternoon 3, Evening 4, Night 5. One
// enumeration, declared with the design data that names the phases' minute ranges.
using GameTimePhase = shell::design::GameTimePhase;

}  // namespace corvalla::economy::game_time
