#pragma once

#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"

namespace corvalla::shell::services::scenes {

// The two fixed scene sequences of the game.
class ISceneManagementService {
public:
    virtual ~ISceneManagementService() = default;

    // The start-up chain: load LoadingScreen, Savegame and Game, then unload Init and
    // LoadingScreen, each step once the one before completed. Cold: nothing loads until it is
    // subscribed, and each subscription runs the chain once. Emits one value and completes after
    // the last step; a failing step ends the chain with that step's error (already logged).
    virtual platform::rx::Observable<platform::rx::Unit> InitializeGame() = 0;

    // Starts the reload chain (load LoadingScreen, unload Game and Savegame, load Savegame and
    // Game, unload LoadingScreen) and returns at once. A request while a reload still runs is
    // ignored with a log line.
    virtual void ReloadSavegame() = 0;
};

}  // namespace corvalla::shell::services::scenes
