#pragma once

#include <memory>

#include "economy/game_time/GameTimePhase.h"
#include "economy/game_time/IGameTimeProvider.h"
#include "foundation/lifetime/AbstractDisposableFeature.h"
#include "foundation/lifetime/IDisposer.h"
#include "platform/di/Dependencies.h"
#include "platform/di/Hooks.h"
#include "platform/tween/TweenRunner.h"
#include "world/night/INightLightsView.h"
#include "world/night/NightVisualsConfig.h"

namespace corvalla::world::night {

// Lights the dressing at night: Night fades the lights in, Dawn fades them out, every other phase
// turns them off. The darkening of the world is the clock's light; only the lamps fade here.
// The phase the scene starts in is shown at once, without a fade; a new fade stops the running
// one and goes on from the alpha the lights have then.
class NightLightVisualsController final : public foundation::lifetime::AbstractDisposableFeature,
                                          public platform::di::IInitializable {
public:
    using Interfaces = platform::di::Interfaces<>;
    using Dependencies = platform::di::Deps<INightLightsView, economy::game_time::IGameTimeProvider,
                                            NightVisualsConfig, platform::tween::TweenRunner>;
    using PostInject = platform::di::Deps<foundation::lifetime::IDisposer>;
    NightLightVisualsController(std::shared_ptr<INightLightsView> view,
                                std::shared_ptr<economy::game_time::IGameTimeProvider> gameTime,
                                std::shared_ptr<NightVisualsConfig> config,
                                std::shared_ptr<platform::tween::TweenRunner> tweens);
    ~NightLightVisualsController() override;

    void Initialize() override;

private:
    void OnPhase(economy::game_time::GameTimePhase phase);
    void FadeTo(float alpha);
    void StopFade();

    std::shared_ptr<INightLightsView> view_;
    std::shared_ptr<economy::game_time::IGameTimeProvider> gameTime_;
    std::shared_ptr<NightVisualsConfig> config_;
    std::shared_ptr<platform::tween::TweenRunner> tweens_;
    std::shared_ptr<platform::tween::Tween> fade_;
    bool first_ = true;
};

}  // namespace corvalla::world::night
