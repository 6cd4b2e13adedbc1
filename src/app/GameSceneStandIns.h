#pragma once

#include <memory>

#include "platform/di/Context.h"
#include "platform/rx/ReactiveProperty.h"
#include "presentation/tutorials/CompletedTutorialCollection.h"

namespace corvalla::app {

// What the game scene's features use of features not built yet, each bound only while nothing
// else binds it.
struct GameSceneStandIns {
    static void BindMissing(platform::di::Context& context) {
        if (!context.HasBinding<presentation::tutorials::ITutorialCollectionProvider>()) {
            context.Bind<presentation::tutorials::ITutorialCollectionProvider>()
                .To<presentation::tutorials::CompletedTutorialCollection>()
                .AsSingle();
        }
    }
};

}  // namespace corvalla::app
