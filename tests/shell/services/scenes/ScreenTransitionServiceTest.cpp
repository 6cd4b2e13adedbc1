/*
 * Checks the fade that ScreenTransitionService runs on a view: cover the screen, wait one frame,
 * run the callback, uncover. The fixture builds a small context that creates the view from a
 * template, and time moves when a test calls Advance, which updates the tweens. One fade may run
 * at a time, and a request during it is refused with an error log. Disposing the bag completes a
 * running fade.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

#include "foundation/events/RecordingLogger.h"
#include "foundation/lifetime/Disposer.h"
#include "platform/di/Context.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"
#include "platform/ui/UiSystem.h"
#include "shell/services/scenes/ScreenTransitionService.h"
#include "shell/services/scenes/views/ScreenTransitionView.h"
#include "shell/views/TemplateInstallerExtensions.h"

namespace corvalla::shell::services::scenes {
namespace {

using foundation::logging::LogLevel;
using ::testing::ElementsAre;
using views::ScreenTransitionView;

class ScreenTransitionTest : public ::testing::Test {
protected:
    ScreenTransitionTest() {
        context_->BindInstance(ui_);
        context_->BindInstance(objects_);
        shell::views::TemplateInstallerExtensions::BindFromTemplate(
            *context_,
            shell::views::ViewTemplate<ScreenTransitionView>::OneObject(
                "ScreenTransition", [](platform::di::Context& c, platform::engine::SceneObject& root) {
                    return root.AddComponent<ScreenTransitionView>(c.Resolve<platform::ui::UiSystem>());
                }));
        // The service asks for the interface and the tests for the concrete view; this binding
        // leads both to the same object.
        context_->Bind<IScreenTransitionView>().FromMethod(
            [](platform::di::Context& c) { return c.Resolve<ScreenTransitionView>(); }).AsSingle();
        context_->Start();
    }
    ~ScreenTransitionTest() override {
        // The bag goes first, because completing a running fade still changes the view, which
        // comes from the context.
        bag_->Dispose();
        context_->End();
    }

    ScreenTransitionView& View() { return *context_->Resolve<ScreenTransitionView>(); }
    void Advance(float seconds) { engine_->Tweens()->Update(seconds); }

    std::shared_ptr<platform::engine::Engine> engine_ = std::make_shared<platform::engine::Engine>();
    std::shared_ptr<platform::ui::UiSystem> ui_ = std::make_shared<platform::ui::UiSystem>();
    std::shared_ptr<platform::engine::Scene> objects_ = std::make_shared<platform::engine::Scene>("Project");
    std::shared_ptr<platform::di::Context> context_ = platform::di::Context::CreateRoot("Project");
    std::shared_ptr<foundation::testing::RecordingLogger> logger_ =
        std::make_shared<foundation::testing::RecordingLogger>();
    std::shared_ptr<foundation::lifetime::Disposer> bag_ = std::make_shared<foundation::lifetime::Disposer>(
        logger_, foundation::lifetime::DisposerType::Project, "");
    // Members are built before the constructor body makes the bindings, so the view cannot be
    // resolved yet. The Lazy puts that off until the service first needs it, after Start.
    ScreenTransitionService service_{platform::di::Lazy<IScreenTransitionView>(*context_), logger_, bag_,
                                     engine_->Tweens(), engine_};
    int callbacks_ = 0;
};

TEST_F(ScreenTransitionTest, CoversTheScreenCallsBackOneFrameLaterAndUncoversIt) {
    service_.FadeOutFadeIn([&] { ++callbacks_; });
    EXPECT_TRUE(View().Visible());
    EXPECT_EQ(View().Alpha(), 0.0f) << "never flashes opaque before the fade starts";

    Advance(0.10f);
    EXPECT_GT(View().Alpha(), 0.0f);
    EXPECT_LT(View().Alpha(), 1.0f);
    Advance(0.06f);  // 0.16 s: covered, the frame's wait still running
    EXPECT_EQ(View().Alpha(), 1.0f);
    EXPECT_EQ(callbacks_, 0);
    // The total is now 0.10 + 0.06 + 0.01 = 0.17 s, just past the 0.1667 s at which the callback
    // is due; at 0.16 s it was still too early.
    Advance(0.01f);  // past 0.15 s + 1/60 s
    EXPECT_EQ(callbacks_, 1);
    EXPECT_TRUE(View().Visible());

    Advance(0.20f);
    EXPECT_EQ(View().Alpha(), 0.0f);
    EXPECT_FALSE(View().Visible());
    EXPECT_FALSE(View().GetSceneObject()->ActiveSelf());
}

TEST_F(ScreenTransitionTest, ASecondFadeWhileOneRunsIsRefusedAndItsCallbackNeverRuns) {
    int second = 0;
    service_.FadeOutFadeIn([&] { ++callbacks_; });
    Advance(0.05f);
    service_.FadeOutFadeIn([&] { ++second; });
    // Half a second is longer than a whole fade, which the test above finishes within 0.37 s, so
    // the service is free again for the third request.
    Advance(0.5f);
    EXPECT_EQ(callbacks_, 1);
    EXPECT_EQ(second, 0);
    EXPECT_THAT(logger_->Texts(LogLevel::Error), ElementsAre("Fading animation is already in progress"));

    service_.FadeOutFadeIn([&] { ++second; });
    Advance(0.5f);
    EXPECT_EQ(second, 1) << "a fade after the first one ended runs";
}

TEST_F(ScreenTransitionTest, EndingTheScopeCompletesARunningFade) {
    service_.FadeOutFadeIn([&] { ++callbacks_; });
    Advance(0.05f);
    bag_->Dispose();
    // No time passes after Dispose: the callback runs at once, although the screen was not yet
    // covered, so code waiting for it is not left hanging. The destructor disposes the bag again,
    // so a repeated Dispose must be harmless.
    EXPECT_EQ(callbacks_, 1);
    EXPECT_FALSE(View().Visible());
}

}  // namespace
}  // namespace corvalla::shell::services::scenes
