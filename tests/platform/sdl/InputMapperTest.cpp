/*
 * Hands SDL events straight to InputMapper, without a window or a queue, and reads the result from
 * the engine's Input. The mapper gets the screen metrics with each event, which lets it turn
 * window points and finger fractions into pixels counted from the bottom left.
 */
#include <gtest/gtest.h>

#include <memory>

#include "SdlEvents.h"
#include "platform/sdl/InputMapper.h"

namespace corvalla::platform::sdl {
namespace {

using core::Vector2;
using namespace testing;

// A window of 540x960 points drawn at twice the density.
class InputMapperTest : public ::testing::Test {
protected:
    void SetUp() override { input_->BeginFrame(); }
    void Handle(const SDL_Event& event) { mapper_.Handle(event, metrics_); }

    std::shared_ptr<engine::Input> input_ = std::make_shared<engine::Input>();
    InputMapper mapper_{input_};
    // 540x960 points against 1080x1920 pixels, a factor of two each way.
    ScreenMetrics metrics_{540, 960, 1080, 1920};
};

TEST_F(InputMapperTest, PositionsAreScaledToPixelsAndCountedFromTheBottomLeft) {
    Handle(MouseMotion(10, 20));
    // The point (10, 20) is pixel (20, 40) from the top, and 1920 - 40 = 1880 from the bottom.
    EXPECT_EQ(input_->MousePosition(), (Vector2{20, 1880}));

    Handle(MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 270, 960));
    EXPECT_EQ(input_->MousePosition(), (Vector2{540, 0}));
    EXPECT_TRUE(input_->WasMouseButtonPressed(engine::MouseButton::Left));

    Handle(Finger(SDL_FINGERDOWN, 3, 0.5f, 0.25f));
    ASSERT_EQ(input_->TouchCount(), 1);
    // Fingers come as fractions, so they are multiplied by the pixel size directly: 0.5 * 1080 =
    // 540 and (1 - 0.25) * 1920 = 1440.
    EXPECT_EQ(input_->GetTouch(0).position, (Vector2{540, 1440}));
}

TEST_F(InputMapperTest, WhatSdlMakesUpFromTheOtherDeviceIsDropped) {
    // SDL can repeat a touch as a mouse event and a mouse press as a touch, marked by these ids.
    // If they were let through, one tap would count twice.
    Handle(MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 5, 5, SDL_TOUCH_MOUSEID));
    Handle(MouseMotion(5, 5, SDL_TOUCH_MOUSEID));
    Handle(Finger(SDL_FINGERDOWN, 0, 0.1f, 0.1f, SDL_MOUSE_TOUCHID));
    EXPECT_FALSE(input_->IsMouseButtonHeld(engine::MouseButton::Left));
    EXPECT_FALSE(input_->HasMouse());
    EXPECT_EQ(input_->TouchCount(), 0);
}

TEST_F(InputMapperTest, WheelAndKeys) {
    Handle(Wheel(1.5f));
    Handle(Wheel(1.0f, SDL_MOUSEWHEEL_FLIPPED));  // natural scrolling: the physical direction
    // The flipped event has its sign turned back, so the sum is 1.5 - 1.0 = 0.5; fractions of a
    // step are kept.
    EXPECT_EQ(input_->ScrollDelta(), (Vector2{0, 0.5f}));

    Handle(Key(SDL_KEYDOWN, SDL_SCANCODE_GRAVE));
    Handle(Key(SDL_KEYDOWN, SDL_SCANCODE_AC_BACK));
    Handle(Key(SDL_KEYDOWN, SDL_SCANCODE_F11));
    EXPECT_TRUE(input_->WasKeyPressed(engine::Key::Backquote));
    EXPECT_TRUE(input_->WasKeyPressed(engine::Key::Escape));
    EXPECT_TRUE(input_->WasKeyPressed(engine::Key::F11));
    EXPECT_FALSE(input_->WasKeyPressed(engine::Key::F1));
}

}  // namespace
}  // namespace corvalla::platform::sdl
