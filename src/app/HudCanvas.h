#pragma once

#include <memory>

#include "economy/game_time/GameTimeController.h"
#include "economy/game_time/GameTimePhaseConfig.h"
#include "economy/game_time/HeadlessGameTimeView.h"
#include "economy/game_time/views/GameTimeView.h"
#include "economy/stars/HeadlessStarsView.h"
#include "economy/stars/StarsController.h"
#include "economy/stars/views/StarsView.h"
#include "platform/di/Context.h"
#include "platform/di/Dependencies.h"
#include "platform/di/Hooks.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiSystem.h"

namespace corvalla::app {

// The clock (with the world's light) and the star rating of the game scene, on a screen canvas
// of their own until the HUD hosts them: the clock face at the top-left, the stars at the
// top-right of the safe area. Where the process has no text layout (tests of the whole game) the
// controllers run over headless views. The canvas goes with the scene.
class HudCanvas final : public platform::di::IInitializable, public platform::di::IDisposable {
public:
    static constexpr int KSortOrder = 100;

    using Interfaces = platform::di::Interfaces<>;
    using Dependencies =
        platform::di::Deps<economy::game_time::GameTimeController::Factory,
                           economy::stars::StarsController::Factory, economy::game_time::GameTimePhaseConfig,
                           platform::ui::UiSystem, platform::di::Context>;
    HudCanvas(std::shared_ptr<economy::game_time::GameTimeController::Factory> gameTimeControllers,
              std::shared_ptr<economy::stars::StarsController::Factory> starsControllers,
              std::shared_ptr<economy::game_time::GameTimePhaseConfig> gameTimePhaseConfig,
              std::shared_ptr<platform::ui::UiSystem> ui, platform::di::Context& context);
    ~HudCanvas() override;

    void Initialize() override;
    void Dispose() override;

    // Drawn (null where headless).
    const std::shared_ptr<platform::ui::Canvas>& Canvas() const { return canvas_; }
    const std::shared_ptr<economy::game_time::views::GameTimeView>& GameTime() const { return gameTimeView_; }
    const std::shared_ptr<economy::stars::views::StarsView>& Stars() const { return starsView_; }
    // Headless (null where drawn).
    const std::shared_ptr<economy::game_time::HeadlessGameTimeView>& HeadlessGameTime() const {
        return headlessGameTime_;
    }
    const std::shared_ptr<economy::stars::HeadlessStarsView>& HeadlessStars() const { return headlessStars_; }

private:
    std::shared_ptr<economy::game_time::GameTimeController::Factory> gameTimeControllers_;
    std::shared_ptr<economy::stars::StarsController::Factory> starsControllers_;
    std::shared_ptr<economy::game_time::GameTimePhaseConfig> gameTimePhaseConfig_;
    std::shared_ptr<platform::ui::UiSystem> ui_;
    std::weak_ptr<platform::di::Context> context_;
    std::shared_ptr<platform::ui::Canvas> canvas_;
    std::shared_ptr<economy::game_time::views::GameTimeView> gameTimeView_;
    std::shared_ptr<economy::stars::views::StarsView> starsView_;
    std::shared_ptr<economy::game_time::HeadlessGameTimeView> headlessGameTime_;
    std::shared_ptr<economy::stars::HeadlessStarsView> headlessStars_;
    std::shared_ptr<economy::game_time::GameTimeController> gameTimeController_;
    std::shared_ptr<economy::stars::StarsController> starsController_;
};

}  // namespace corvalla::app
