#pragma once

#include <memory>

#include "foundation/lifetime/IDisposer.h"
#include "platform/di/Dependencies.h"
#include "platform/di/Hooks.h"
#include "platform/engine/Engine.h"
#include "shell/services/scenes/ISceneManagementService.h"

namespace corvalla::app {

// The init scene's start hook: starts the start-up scene chain once. The subscription lives in
// the project's bag (the init scene binds none), so unloading the init scene, which the chain
// itself does, does not cut the chain. When the chain stops, the game cannot run: the engine quits
// with the failure, so the process ends with its message and a non-zero status.
class InitSceneInitializer final : public platform::di::IInitializable {
public:
    using Interfaces = platform::di::Interfaces<>;
    using Dependencies = platform::di::Deps<shell::services::scenes::ISceneManagementService,
                                            foundation::lifetime::IDisposer, platform::engine::Engine>;

    InitSceneInitializer(std::shared_ptr<shell::services::scenes::ISceneManagementService> sceneManagementService,
                         std::shared_ptr<foundation::lifetime::IDisposer> disposer,
                         std::shared_ptr<platform::engine::Engine> engine);

    void Initialize() override;

private:
    std::shared_ptr<shell::services::scenes::ISceneManagementService> sceneManagementService_;
    std::shared_ptr<foundation::lifetime::IDisposer> disposer_;
    std::weak_ptr<platform::engine::Engine> engine_;
};

}  // namespace corvalla::app
