#pragma once

#include <memory>

#include "economy/game_time/GameTimePhaseConfig.h"
#include "economy/game_time/IGameTimeClockView.h"
#include "economy/game_time/IGameTimePhaseView.h"
#include "economy/game_time/IGameTimeProvider.h"
#include "foundation/lifetime/AbstractDisposableFeature.h"
#include "foundation/lifetime/IDisposer.h"
#include "platform/di/Dependencies.h"
#include "platform/di/Factory.h"

namespace corvalla::economy::game_time {

// Shows the clock: every time of day (the current one at once) on the clock face, and every
// phase's light from the phase configuration on the light.
class GameTimeController final : public foundation::lifetime::AbstractDisposableFeature {
public:
    using Dependencies = platform::di::Deps<platform::di::Arg<std::shared_ptr<IGameTimeClockView>>,
                                            platform::di::Arg<std::shared_ptr<IGameTimePhaseView>>,
                                            GameTimePhaseConfig, IGameTimeProvider>;
    using PostInject = platform::di::Deps<foundation::lifetime::IDisposer>;
    using Factory = platform::di::Factory<GameTimeController, std::shared_ptr<IGameTimeClockView>,
                                          std::shared_ptr<IGameTimePhaseView>>;

    // Throws ArgumentNullError without a view.
    GameTimeController(std::shared_ptr<IGameTimeClockView> clockView,
                       std::shared_ptr<IGameTimePhaseView> phaseView,
                       std::shared_ptr<GameTimePhaseConfig> gameTimePhaseConfig,
                       std::shared_ptr<IGameTimeProvider> gameTimeProvider);
    ~GameTimeController() override;

private:
    std::shared_ptr<GameTimePhaseConfig> gameTimePhaseConfig_;
    std::shared_ptr<IGameTimePhaseView> gameTimePhaseView_;
};

}  // namespace corvalla::economy::game_time
