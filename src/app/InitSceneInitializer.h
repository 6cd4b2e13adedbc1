#pragma once

#include <memory>

#include "foundation/lifetime/IDisposer.h"
#include "platform/di/Dependencies.h"
#include "platform/di/Hooks.h"
#include "shell/services/scenes/ISceneManagementService.h"

namespace corvalla::app {

// The init scene's start hook: starts the start-up scene chain once. The subscription lives in
// the project's bag (the init scene binds none), so unloading the init scene, which the chain
// itself does, does not cut the chain.
class InitSceneInitializer final : public platform::di::IInitializable {
public:
    using Interfaces = platform::di::Interfaces<>;
    using Dependencies =
        platform::di::Deps<shell::services::scenes::ISceneManagementService, foundation::lifetime::IDisposer>;

    InitSceneInitializer(std::shared_ptr<shell::services::scenes::ISceneManagementService> sceneManagementService,
                         std::shared_ptr<foundation::lifetime::IDisposer> disposer);

    void Initialize() override;

private:
    std::shared_ptr<shell::services::scenes::ISceneManagementService> sceneManagementService_;
    std::shared_ptr<foundation::lifetime::IDisposer> disposer_;
};

}  // namespace corvalla::app
