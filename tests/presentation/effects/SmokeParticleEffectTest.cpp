/*
 * Runs smoke requests through the real bindings: a request enters by the modifier interface and
 * its result is read from the view's scene object and particle system. Time passes only when a
 * test runs frames, each worth the step that StepTime reports. The view follows a request at once,
 * without a frame in between, so position and particles can be checked straight after ShowAt.
 */
#include <gtest/gtest.h>

#include <memory>

#include "foundation/lifetime/Disposer.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "platform/rx/FrameClock.h"
#include "presentation/effects/views/SmokeParticleEffectInstaller.h"

namespace corvalla::presentation::effects {
namespace {

using platform::core::Vector2;
using platform::core::Vector3;

// Only the step matters to these tests, so the two absolute clocks stay at 0. Tests change delta
// to set how much time one frame is worth; 0 stands for a paused game.
class StepTime final : public foundation::timing::IApplicationTime {
public:
    float DeltaTime() const override { return delta; }
    float Time() const override { return 0.0f; }
    float RealtimeSinceStartup() const override { return 0.0f; }
    float delta = 0.1f;
};

// The game scene's smoke puff as its installer binds it, with the drawn view in a scene.
class SmokeParticleEffectTest : public ::testing::Test {
protected:
    // Everything the installer's classes depend on is bound before Start, and the resolves come
    // after it. Both handles come from the same context, which is why a request on smoke shows up
    // in view.
    SmokeParticleEffectTest() {
        context->Bind<foundation::lifetime::IDisposer>().FromInstance(bag);
        context->BindInstance(scene);
        context->Bind<platform::rx::IFrameSource>().FromInstance(frames);
        context->Bind<foundation::timing::IApplicationTime>().FromInstance(time);
        context->Install<views::SmokeParticleEffectInstaller>();
        context->Start();
        smoke = context->Resolve<ISmokeParticleEffectModifier>();
        view = context->Resolve<views::SmokeParticleEffectView>();
    }
    ~SmokeParticleEffectTest() override { context->End(); }

    void RunFrames(int count) {
        for (int i = 0; i < count; ++i) {
            frames->RunUpdate();
        }
    }
    Vector2 EmitterAt() const { return view->Particles().Position(); }

    std::shared_ptr<foundation::lifetime::Disposer> bag = std::make_shared<foundation::lifetime::Disposer>(
        nullptr, foundation::lifetime::DisposerType::Game, "test");
    std::shared_ptr<platform::engine::Scene> scene = std::make_shared<platform::engine::Scene>("Game");
    std::shared_ptr<platform::rx::FrameClock> frames = std::make_shared<platform::rx::FrameClock>();
    std::shared_ptr<StepTime> time = std::make_shared<StepTime>();
    std::shared_ptr<platform::di::Context> context = platform::di::Context::CreateRoot("Game");
    std::shared_ptr<ISmokeParticleEffectModifier> smoke;
    std::shared_ptr<views::SmokeParticleEffectView> view;
};

TEST_F(SmokeParticleEffectTest, NothingPlaysUntilAskedAndTwoRequestsInOneFrameShowOnePuffAtTheSecond) {
    RunFrames(3);
    EXPECT_FALSE(view->Particles().IsAlive());

    smoke->ShowAt({1, 2, 5});
    smoke->ShowAt({4, 6, 5});
    EXPECT_EQ(view->GetSceneObject()->WorldPosition(), (Vector3{4, 6, 0})) << "z is dropped";
    EXPECT_EQ(EmitterAt(), (Vector2{4, 6}));
    // The size of a burst is left open, and the check for more than 0 keeps the loop below from
    // passing on an empty list.
    const auto burst = view->Particles().Particles().size();
    EXPECT_GT(burst, 0u);
    for (const auto& particle : view->Particles().Particles()) {
        EXPECT_LT(Vector2::Distance(particle.position, {4, 6}), 0.5f)
            << "every particle starts at the second place";
    }
}

TEST_F(SmokeParticleEffectTest, ARequestWhilePlayingRestartsThePuffAtTheNewPlaceAndItEndsOnItsOwn) {
    smoke->ShowAt({1, 1, 0});
    RunFrames(5);
    ASSERT_TRUE(view->Particles().IsAlive());
    // The count before the restart is the upper bound for the count after it: a second burst added
    // to the first would exceed it.
    const auto playing = view->Particles().Particles().size();

    smoke->ShowAt({8, 3, 0});
    for (const auto& particle : view->Particles().Particles()) {
        EXPECT_LT(Vector2::Distance(particle.position, {8, 3}), 0.5f) << "the old puff is cleared";
    }
    EXPECT_LE(view->Particles().Particles().size(), playing);

    // 40 frames of 0.1 s are 4 s of game time, with no further request to keep the puff going.
    RunFrames(40);
    EXPECT_FALSE(view->Particles().IsAlive()) << "a puff lasts a few seconds at most";
}

TEST_F(SmokeParticleEffectTest, ThePausedGameHoldsThePuffAndTheSceneEndStopsIt) {
    smoke->ShowAt({1, 1, 0});
    // With a step of 0 even 100 frames add no time; at the usual 0.1 s they would be 10 s, far
    // longer than the puff lives.
    time->delta = 0.0f;
    RunFrames(100);
    EXPECT_TRUE(view->Particles().IsAlive());

    // The fixture's destructor ends the context once more after this, so End has to bear a second
    // call.
    context->End();
    smoke->ShowAt({5, 5, 0});
    EXPECT_EQ(EmitterAt(), (Vector2{1, 1})) << "no request reaches the view once the scene has ended";
}

}  // namespace
}  // namespace corvalla::presentation::effects
