#pragma once

#include "economy/game_time/GameTimeAnalyticsService.h"
#include "economy/game_time/GameTimeModel.h"
#include "platform/di/Context.h"

namespace corvalla::economy::game_time {

// Game scene: the clock, one instance (made at start: its hook starts the interval), and the
// in-game-day analytics, made at start. The clock's HUD controller joins it with the HUD.
class GameTimeInstaller {
public:
    void InstallBindings(platform::di::Context& context) {
        context.BindInterfacesTo<GameTimeModel>().AsSingle();
        context.BindInterfacesAndSelfTo<GameTimeAnalyticsService>().AsSingle().NonLazy();
    }
};

}  // namespace corvalla::economy::game_time
