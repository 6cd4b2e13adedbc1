/*
 * Puts the arrow view on top of a real UI system, tween runner and camera, and checks where its
 * arrows land, how they bounce and which taps get past the blocker. The fixture supplies a panel
 * with one control to hang an arrow on. A test shows an arrow first, then lets time pass, moves
 * the camera or sets the blocker, and reads back positions or raycast hits. One view serves a
 * sprite arrow in the world and a canvas arrow in the UI, and showing one must put the other away.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/core/Errors.h"
#include "platform/engine/Scene.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteAtlasRegistry.h"
#include "platform/render/text/FontLibrary.h"
#include "platform/tween/TweenRunner.h"
#include "platform/ui/UiSystem.h"
#include "presentation/tutorials/arrow/views/TutorialArrowView.h"

namespace corvalla::presentation::tutorials::arrow::views {
namespace {

using platform::core::Vector2;
using platform::ui::RectTransform;

// The drawn arrow on a 1080 x 1920 screen over a world camera; time by hand.
class TutorialArrowViewTest : public ::testing::Test {
protected:
    // The members are already built when this body runs, so the view exists before the screen has
    // its size and before the panel and control are made.
    TutorialArrowViewTest() {
        ui->SetScreenSize({1080.0f, 1920.0f});
        panel = ui->CreateScreenCanvas("Panel", 100);
        control = panel->CreateChild<platform::ui::UiElement>("Tab");
        control->SetTransform(RectTransform::At({0.0f, 0.0f}, {200.0f, 100.0f}, {300.0f, 500.0f}));
    }

    // Steps the tweens in hundredths of a second. Adding 0.5 before the cast rounds to the nearest
    // step, so 0.35 s gives 35 steps even when the float product falls just under 35.
    void Run(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 100.0f + 0.5f); ++i) {
            tweens->Update(0.01f);
        }
    }
    static Vector2 Centre(const platform::render::RectF& rect) {
        return {rect.x + rect.width / 2.0f, rect.y + rect.height / 2.0f};
    }

    std::shared_ptr<platform::ui::UiSystem> ui = std::make_shared<platform::ui::UiSystem>();
    std::shared_ptr<platform::tween::TweenRunner> tweens = std::make_shared<platform::tween::TweenRunner>();
    ui_kit::views::WidgetBuilder widgets{std::make_shared<const platform::render::SpriteAtlasRegistry>(),
                                         std::make_shared<platform::render::text::TextLayouter>(
                                             std::make_shared<platform::render::text::FontLibrary>())};
    platform::engine::Scene scene{"Game"};
    std::shared_ptr<platform::render::Camera> camera =
        std::make_shared<platform::render::Camera>(platform::render::PixelRect{0, 0, 1080, 1920}, 9.0f);
    std::shared_ptr<platform::ui::Canvas> panel;
    std::shared_ptr<platform::ui::UiElement> control;
    // Has to stay the last member: members are built in declaration order, and this initializer
    // uses the ui, widgets, tweens, scene and camera above it.
    TutorialArrowView view{ui, widgets, tweens, scene.CreateObject("TutorialArrow"), camera, nullptr};
};

TEST_F(TutorialArrowViewTest, AnArrowHungUnderAControlSitsCentredOnItAboveItsPanelWhateverItsPlaceBefore) {
    // Two other shows come first, so the hung arrow has to replace an earlier place, an earlier
    // size and an arrow of the other kind.
    view.ShowArrowAt({40.0f, 60.0f, 0.0f}, ArrowSpace::Canvas, {150.0f, 150.0f});
    view.ShowArrowAt({4.0f, 6.0f, 0.0f}, ArrowSpace::Sprite, {1.2f, 1.2f});
    view.ParentCanvasArrowTo(control, {360.0f, 160.0f});
    EXPECT_FALSE(view.Sprite().IsShown()) << "only the last arrow shows";
    ASSERT_TRUE(view.Canvas().IsShown());
    // The control is 200 wide and the hole 360, so the size comes from the call while the centre
    // comes from the control.
    const auto hole = view.Canvas().InputMask()->ScreenRect();
    EXPECT_FLOAT_EQ(Centre(hole).x, Centre(control->ScreenRect()).x);
    EXPECT_FLOAT_EQ(Centre(hole).y, Centre(control->ScreenRect()).y);
    EXPECT_FLOAT_EQ(hole.width, 360.0f);
    // With its own sorting the arrow no longer follows the panel's order; it must lie above the
    // blocker or the blocker would cover it.
    EXPECT_TRUE(view.Canvas().Canvas()->OverrideSorting());
    EXPECT_GT(view.Canvas().Canvas()->SortOrder(), TutorialArrowView::kBlockerSortOrder);

    view.HideArrows();
    // Hiding undoes both the reparenting and the sort override, so neither leaks into the next
    // show.
    EXPECT_TRUE(view.Canvas().IsHome());
    EXPECT_FALSE(view.Canvas().Canvas()->OverrideSorting());
}

TEST_F(TutorialArrowViewTest, EachShowRestartsTheBounceFromItsBeginningAndItsLowPointIsHeightZero) {
    view.ShowArrowAt({4.0f, 6.0f, 0.0f}, ArrowSpace::Sprite, {1.2f, 1.2f});
    const auto& target = view.Sprite().ArrowTweenTarget();
    // One slow move ends at the top with the x scale at 1; one fast move then ends at height 0
    // with the x scale at its end value.
    Run(TutorialArrowView::kBounce.moveSlowDuration);
    EXPECT_NEAR(target->LocalPosition().y, TutorialArrowView::kSpriteMoveTargetY, 1e-3f) << "at the top";
    EXPECT_NEAR(target->LocalScale().x, 1.0f, 1e-3f);
    Run(TutorialArrowView::kBounce.moveFastDuration);
    EXPECT_NEAR(target->LocalPosition().y, 0.0f, 1e-3f) << "down to 0";
    EXPECT_NEAR(target->LocalScale().x, TutorialArrowView::kBounce.scaleEndValueX, 1e-3f);
    // Time runs on past the low point, so the values after the next show come from a restart and
    // not from the pose just checked.
    Run(TutorialArrowView::kBounce.moveFastDuration * 1.5f);

    view.ShowArrowAt({5.0f, 7.0f, 0.0f}, ArrowSpace::Sprite, {1.2f, 1.2f});
    // No time passes after the show, so the call itself must have put the target back into its
    // first pose.
    EXPECT_NEAR(target->LocalPosition().y, 0.0f, 1e-3f) << "from the beginning";
    EXPECT_NEAR(target->LocalScale().x, TutorialArrowView::kBounce.scaleEndValueX, 1e-3f);
    EXPECT_FLOAT_EQ(view.Sprite().Root()->WorldPosition().x, 5.0f);
}

TEST_F(TutorialArrowViewTest, TheBlockerTakesTapsEverywhereButInTheShownArrowsHole) {
    view.ShowArrowAt({4.0f, 6.0f, 0.0f}, ArrowSpace::Sprite, {1.2f, 1.2f});
    view.SetInputBlocker(InputBlockerState::AroundArrow);
    const auto arrowOnScreen = camera->WorldToScreen({4.0f, 6.0f});
    EXPECT_EQ(ui->Raycast(arrowOnScreen), nullptr) << "in the hole the tap passes";
    EXPECT_EQ(ui->Raycast(arrowOnScreen + Vector2{-200.0f, 0.0f}), view.InputBlocker());
    // The blocker is not set again after the camera moves, so the hole must be worked out from
    // where the camera is now. The old screen point is then covered.
    camera->SetPosition({3.0f, 6.0f});
    EXPECT_EQ(ui->Raycast(camera->WorldToScreen({4.0f, 6.0f})), nullptr) << "the hole follows the camera";
    EXPECT_EQ(ui->Raycast(arrowOnScreen), view.InputBlocker());

    view.SetInputBlocker(InputBlockerState::Full);
    EXPECT_EQ(ui->Raycast(camera->WorldToScreen({4.0f, 6.0f})), view.InputBlocker());
    view.SetInputBlocker(InputBlockerState::Off);
    EXPECT_EQ(ui->Raycast(arrowOnScreen + Vector2{-200.0f, 0.0f}), nullptr);
}

TEST_F(TutorialArrowViewTest, AControlThatIsGoneIsRefusedAndTheShownArrowStays) {
    view.ShowArrowAt({4.0f, 6.0f, 0.0f}, ArrowSpace::Sprite, {1.2f, 1.2f});
    control->Destroy();
    // The test still holds the pointer, so it is not null although the element is destroyed. The
    // refusal must come before anything changes: the sprite arrow stays shown and the canvas arrow
    // stays home.
    EXPECT_THROW(view.ParentCanvasArrowTo(control, {360.0f, 160.0f}), platform::core::InvalidOperationError);
    EXPECT_TRUE(view.Sprite().IsShown());
    EXPECT_TRUE(view.Canvas().IsHome());
}

TEST_F(TutorialArrowViewTest, AnUnknownSpaceIsRefusedNamingIt) {
    try {
        view.ShowArrowAt({0.0f, 0.0f, 0.0f}, static_cast<ArrowSpace>(5), {1.0f, 1.0f});
        // Reached only when nothing was thrown. The error is caught by hand because its parameter
        // name is checked too.
        ADD_FAILURE() << "shown";
    } catch (const platform::core::ArgumentOutOfRangeError& error) {
        EXPECT_EQ(error.ParamName(), "arrowSpace");
    }
}

}  // namespace
}  // namespace corvalla::presentation::tutorials::arrow::views
