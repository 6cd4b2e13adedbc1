#pragma once

#include "economy/game_time/GameTimeModel.h"
#include "platform/di/Context.h"

namespace corvalla::economy::game_time {

// Game scene: the clock, one instance (made at start: its hook starts the interval). The clock's
// HUD controller and the in-game-day analytics join it with the HUD and analytics.
class GameTimeInstaller {
public:
    void InstallBindings(platform::di::Context& context) {
        context.BindInterfacesTo<GameTimeModel>().AsSingle();
    }
};

}  // namespace corvalla::economy::game_time
