#include "platform/ui/UiInputBridge.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/engine/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/UiSystem.h"

namespace corvalla::platform::ui {
namespace {

// A 160 x 120 screen with one button in its bottom-left 50 x 50 corner; the rest is world.
class UiInputBridgeTest : public ::testing::Test {
protected:
    UiInputBridgeTest() {
        ui_->SetScreenSize({160, 120});
        auto canvas = ui_->CreateScreenCanvas("Screen");
        CanvasScaler pixels;
        pixels.mode = CanvasScaleMode::ConstantPixelSize;
        canvas->SetScaler(pixels);
        button_ = canvas->CreateChild<Button>();
        RectTransform placement;
        placement.anchorMin = {0, 0};
        placement.anchorMax = {0, 0};
        placement.pivot = {0, 0};
        placement.sizeDelta = {50, 50};
        button_->SetTransform(placement);
        clicks_ = button_->Clicked().Subscribe([this] { ++clicks; });
    }

    // One frame: the input's writes, then the bridge in the input phase.
    template <class Writes>
    bool Frame(Writes writes) {
        input_->BeginFrame();
        writes(*input_);
        bridge_.Pump();
        return input_->IsPointerOverUi();
    }

    std::shared_ptr<engine::Input> input_ = std::make_shared<engine::Input>();
    std::shared_ptr<UiSystem> ui_ = std::make_shared<UiSystem>();
    UiInputBridge bridge_{input_, ui_};
    std::shared_ptr<Button> button_;
    rx::DisposablePtr clicks_;
    int clicks = 0;
};

TEST_F(UiInputBridgeTest, AMouseClickOnAButtonReachesItAndIsTheUis) {
    EXPECT_TRUE(Frame([](engine::Input& in) { in.MoveMouse({20, 20}); in.PressMouseButton(engine::MouseButton::Left); }));
    EXPECT_TRUE(Frame([](engine::Input& in) { in.ReleaseMouseButton(engine::MouseButton::Left); }));
    EXPECT_EQ(clicks, 1);
    // Over the world, nothing is the UI's.
    EXPECT_FALSE(Frame([](engine::Input& in) { in.MoveMouse({120, 100}); }));
}

TEST_F(UiInputBridgeTest, APressKeepsTheOwnerItBeganWith) {
    // Began on the button, dragged over the world: still the UI's until it ends.
    Frame([](engine::Input& in) { in.MoveMouse({20, 20}); in.PressMouseButton(engine::MouseButton::Left); });
    EXPECT_TRUE(Frame([](engine::Input& in) { in.MoveMouse({120, 100}); }));
    EXPECT_TRUE(Frame([](engine::Input& in) { in.ReleaseMouseButton(engine::MouseButton::Left); }));
    EXPECT_EQ(clicks, 0);
    // Began on the world, dragged across the button: the world's.
    EXPECT_FALSE(Frame([](engine::Input& in) { in.PressMouseButton(engine::MouseButton::Left); }));
    EXPECT_FALSE(Frame([](engine::Input& in) { in.MoveMouse({20, 20}); }));
    EXPECT_FALSE(Frame([](engine::Input& in) { in.ReleaseMouseButton(engine::MouseButton::Left); }));
    EXPECT_EQ(clicks, 0);
}

TEST_F(UiInputBridgeTest, TouchesAreAPointerEachAndATapWithinOneFrameClicks) {
    EXPECT_TRUE(Frame([](engine::Input& in) { in.Tap(7, {10, 10}); }));
    Frame([](engine::Input&) {});  // the tap's end arrives in the next frame
    EXPECT_EQ(clicks, 1);
    // A finger on the world and one on the button: the frame is the UI's while the second lasts.
    EXPECT_FALSE(Frame([](engine::Input& in) { in.PressTouch(1, {120, 100}); }));
    EXPECT_TRUE(Frame([](engine::Input& in) { in.PressTouch(2, {10, 10}); }));
    EXPECT_TRUE(Frame([](engine::Input& in) { in.ReleaseTouch(2, {10, 10}); }));
    EXPECT_FALSE(Frame([](engine::Input& in) { in.MoveTouch(1, {110, 90}); }));
    EXPECT_EQ(clicks, 2);
}

TEST_F(UiInputBridgeTest, TheWheelOverTheUiIsTheUis) {
    EXPECT_TRUE(Frame([](engine::Input& in) { in.MoveMouse({20, 20}); in.Scroll({0, 1}); }));
    EXPECT_FALSE(Frame([](engine::Input& in) { in.MoveMouse({120, 100}); in.Scroll({0, 1}); }));
}

}  // namespace
}  // namespace corvalla::platform::ui
