/*
 * Checks how the alpha of the night lights follows the phase of the game time: set directly at the
 * start, faded at night and dawn, and cut to zero in the morning. The Lights helper sets the
 * phase, builds the controller, injects the disposer and initializes it, in that order. Time
 * passes only when Run updates the tween runner, and the tests judge the alpha and the number of
 * writes the fake view has recorded.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/tween/TweenRunner.h"
#include "world/WorldTestSupport.h"
#include "world/night/NightLightVisualsController.h"

namespace corvalla::world::night {
namespace {

using Phase = economy::game_time::GameTimePhase;

class RecordingLights final : public INightLightsView {
public:
    float Alpha() const override { return alpha; }
    void SetAlpha(float value) override {
        alpha = value;
        ++writes;
    }
    // Starts at neither end of the fade, so a controller that wrote nothing would fail the checks
    // for both 0 and 1.
    float alpha = 0.5f;
    int writes = 0;
};

// Fades of 2 s after a delay of 1 s.
struct Lights {
    explicit Lights(Phase start) {
        // Set before the controller exists, so it sees this phase as its starting value and not as
        // a change that would call for a fade.
        gameTime->phase.SetValue(start);
        controller = std::make_shared<NightLightVisualsController>(
            view, gameTime, std::make_shared<NightVisualsConfig>(2.0f, 1.0f), tweens);
        controller->Inject(bag);
        controller->Initialize();
    }
    ~Lights() { bag->Dispose(); }

    void Run(float seconds) {
        // Steps of 0.1 s. The added half rounds to the nearest count, since the cast cuts off
        // fractions: 2.5 s gives 25 steps even if the product lands just below 25.
        for (int i = 0; i < static_cast<int>(seconds * 10.0f + 0.5f); ++i) {
            tweens->Update(0.1f);
        }
    }

    std::shared_ptr<RecordingLights> view = std::make_shared<RecordingLights>();
    std::shared_ptr<testing::FakeGameTime> gameTime = std::make_shared<testing::FakeGameTime>();
    std::shared_ptr<platform::tween::TweenRunner> tweens = std::make_shared<platform::tween::TweenRunner>();
    std::shared_ptr<foundation::lifetime::Disposer> bag = std::make_shared<foundation::lifetime::Disposer>(
        nullptr, foundation::lifetime::DisposerType::Game, "");
    std::shared_ptr<NightLightVisualsController> controller;
};

TEST(NightLightVisualsControllerTest, TheStartingPhaseIsShownAtOnceWithoutAFade) {
    struct Case {
        Phase phase;
        float alpha;
    };
    for (const auto& c :
         std::vector<Case>{{Phase::Night, 1.0f}, {Phase::Dawn, 0.0f}, {Phase::Midday, 0.0f}}) {
        Lights lights(c.phase);
        EXPECT_FLOAT_EQ(lights.view->alpha, c.alpha) << static_cast<int>(c.phase);
        // Longer than delay and fade together, 1 s + 2 s, so a fade wrongly started would have run
        // its course and moved the alpha.
        lights.Run(5.0f);
        EXPECT_FLOAT_EQ(lights.view->alpha, c.alpha) << static_cast<int>(c.phase);
    }
}

TEST(NightLightVisualsControllerTest, NightFadesInAfterTheDelayAndDawnFadesOut) {
    Lights lights(Phase::Evening);
    lights.gameTime->phase.SetValue(Phase::Night);
    lights.Run(0.5f);
    EXPECT_LT(lights.view->alpha, 0.5f);  // still in the delay's share of the eased fade
    // With the first 0.5 s this makes 3 s, exactly the delay plus the fade.
    lights.Run(2.5f);
    EXPECT_FLOAT_EQ(lights.view->alpha, 1.0f);

    lights.gameTime->phase.SetValue(Phase::Dawn);
    lights.Run(3.0f);
    EXPECT_FLOAT_EQ(lights.view->alpha, 0.0f);
}

TEST(NightLightVisualsControllerTest, ANewFadeStopsTheRunningOneAndGoesOnFromTheCurrentAlpha) {
    Lights lights(Phase::Evening);
    lights.gameTime->phase.SetValue(Phase::Night);
    // Two of the three seconds leave the fade unfinished. The two assertions below make sure of
    // it, as otherwise nothing would be interrupted.
    lights.Run(2.0f);
    const float midway = lights.view->alpha;
    ASSERT_GT(midway, 0.2f);
    ASSERT_LT(midway, 1.0f);

    lights.gameTime->phase.SetValue(Phase::Dawn);
    lights.Run(0.1f);
    EXPECT_LE(lights.view->alpha, midway);  // no jump to full light, no rise from the old fade
    lights.Run(3.0f);
    EXPECT_FLOAT_EQ(lights.view->alpha, 0.0f);

    // Morning during a fade-out: off at once, and the fade does not come back.
    lights.gameTime->phase.SetValue(Phase::Night);
    lights.Run(3.0f);
    lights.gameTime->phase.SetValue(Phase::Dawn);
    // Halfway through the 3 s, so the fade-out is still pending when morning comes.
    lights.Run(1.5f);
    lights.gameTime->phase.SetValue(Phase::Morning);
    EXPECT_FLOAT_EQ(lights.view->alpha, 0.0f);
    // Counts writes because the alpha alone would not tell: a leftover fade-out would also end at
    // 0.
    const int writes = lights.view->writes;
    lights.Run(3.0f);
    EXPECT_EQ(lights.view->writes, writes);
}

}  // namespace
}  // namespace corvalla::world::night
