#pragma once

#include <memory>
#include <string>
#include <vector>

#include "foundation/lifetime/IDisposer.h"
#include "foundation/logging/ILogger.h"
#include "platform/di/Dependencies.h"
#include "platform/engine/SceneManager.h"
#include "platform/rx/ReactiveProperty.h"
#include "platform/rx/SerialDisposable.h"
#include "shell/services/scenes/ISceneChainProgressProvider.h"
#include "shell/services/scenes/ISceneManagementService.h"
#include "shell/services/scenes/SceneIndex.h"

namespace corvalla::shell::services::scenes {

// The start-up and reload chains over the engine's additive scene loading. Each step starts in
// the frame in which the step before reported completion.
//
// Two guards keep the chains sound:
// - Only one reload chain runs at a time. Two interleaved chains would unload each other's
//   scenes, so a request that arrives while one runs is refused with a log line.
// - A step that fails is logged at Error with the chain and the step that failed; the chain ends
//   there (the later steps do not run) and a later reload may be requested again.
class SceneManagementService final : public ISceneManagementService, public ISceneChainProgressProvider {
public:
    using Interfaces = platform::di::Interfaces<ISceneManagementService, ISceneChainProgressProvider>;
    using Dependencies = platform::di::Deps<platform::engine::SceneManager, foundation::logging::ILogger,
                                            foundation::lifetime::IDisposer>;

    // The reload chain's subscription lives in disposer (the project's bag).
    SceneManagementService(std::shared_ptr<platform::engine::SceneManager> scenes,
                           std::shared_ptr<foundation::logging::ILogger> logger,
                           std::shared_ptr<foundation::lifetime::IDisposer> disposer);

    platform::rx::Observable<platform::rx::Unit> InitializeGame() override;
    void ReloadSavegame() override;
    const platform::rx::IReadOnlyReactiveProperty<double>& ChainProgress() const override {
        return *state_->progress;
    }

    bool IsReloading() const { return state_->reloading; }

private:
    enum class StepKind : int { Load = 0, Unload = 1 };
    struct Step {
        StepKind kind;
        SceneIndex scene;
    };

    struct State {
        std::shared_ptr<platform::engine::SceneManager> scenes;
        std::shared_ptr<foundation::logging::ILogger> logger;
        bool reloading = false;
        std::shared_ptr<platform::rx::ReactiveProperty<double>> progress =
            std::make_shared<platform::rx::ReactiveProperty<double>>(0.0);
    };

    static platform::rx::Observable<platform::rx::Unit> Chain(std::shared_ptr<State> state,
                                                              std::string chainName, std::vector<Step> steps);
    // The step's place in its chain (index of count) sets the progress.
    static platform::rx::Observable<platform::rx::Unit> RunStep(const std::shared_ptr<State>& state,
                                                                const std::string& chainName, Step step,
                                                                std::size_t index, std::size_t count);
    static std::string Describe(Step step);

    std::shared_ptr<State> state_;
    std::shared_ptr<platform::rx::SerialDisposable> reload_ =
        std::make_shared<platform::rx::SerialDisposable>();
};

}  // namespace corvalla::shell::services::scenes
