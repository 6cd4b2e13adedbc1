#pragma once

#include "economy/game_time/GameTimeAnalyticsService.h"
#include "economy/game_time/GameTimeController.h"
#include "economy/game_time/GameTimeModel.h"
#include "platform/di/Context.h"

namespace corvalla::economy::game_time {

// Game scene: the clock, one instance (made at start: its hook starts the interval), the factory
// of the controller that shows it on a clock face and the world's light (the HUD makes one), and
// the in-game-day analytics, made at start.
class GameTimeInstaller {
public:
    void InstallBindings(platform::di::Context& context) {
        context.BindInterfacesTo<GameTimeModel>().AsSingle();
        context.BindFactory<GameTimeController::Factory>();
        context.BindInterfacesAndSelfTo<GameTimeAnalyticsService>().AsSingle().NonLazy();
    }
};

}  // namespace corvalla::economy::game_time
