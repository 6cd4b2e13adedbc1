/*
 * Plays the cash gain tween on a fake text, moving time by hand through a TweenRunner, and checks
 * height, alpha and scale at chosen moments. The factory gives back a tween that waits for
 * Restart(), runs for about 2 s and can be started again after it has completed. A last test
 * covers the argument checks of the animation data.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>

#include "platform/core/Errors.h"
#include "presentation/effects/CashGainAnimationData.h"
#include "presentation/effects/TweenAnimationFactory.h"

namespace corvalla::presentation::effects {
namespace {

using platform::tween::Ease;

class FakeText final : public ICashGainText {
public:
    float LocalY() const override { return y; }
    void SetLocalY(float value) override { y = value; }
    float Alpha() const override { return alpha; }
    void SetAlpha(float value) override { alpha = value; }
    float Scale() const override { return scale; }
    void SetScale(float value) override { scale = value; }
    float y = 0.5f;
    float alpha = 1.0f;
    float scale = 1.0f;
};

// Rise 2 units over 1 s, hold 0.5 s, vanish over 0.5 s; linear, so the values can be read off.
class CashGainAnimationTest : public ::testing::Test {
protected:
    // Feeds the time in slices of at most 0.005 s, like frames: 0.0125 becomes 0.005, 0.005 and
    // 0.0025. The cutoff keeps a tiny rounding residue from costing another update.
    void Advance(float seconds) {
        for (float left = seconds; left > 1e-6f; left -= 0.005f) {
            tweens->Update(std::min(0.005f, left));
        }
    }

    std::shared_ptr<platform::tween::TweenRunner> tweens = std::make_shared<platform::tween::TweenRunner>();
    // The last three arguments are the second part's duration, its ease and the hold before it, so
    // the two values of 0.5 mean different things. tweens is declared first because the factory is
    // built with it.
    TweenAnimationFactory factory{
        std::make_shared<CashGainAnimationData>(2.0f, 1.0f, Ease::Linear, 0.5f, Ease::Linear, 0.5f), tweens};
    std::shared_ptr<FakeText> text = std::make_shared<FakeText>();
};

TEST_F(CashGainAnimationTest, RisesFadingInHoldsThenShrinksAwayAndStaysForTheNextShowing) {
    auto tween = factory.CreateCashGainTween(text);
    EXPECT_EQ(text->alpha, 0.0f) << "transparent from the start";
    Advance(1.0f);
    EXPECT_EQ(text->y, 0.5f) << "it waits to be started";

    tween->Restart();
    Advance(0.0125f);
    EXPECT_NEAR(text->scale, 0.0f, 0.02f) << "it first shrinks to nothing";
    Advance(0.5f);
    // About 0.5125 s have passed, so a linear rise gives at most 0.5 + 2 * 0.5125 = 1.525; the
    // tolerance covers the extra time.
    EXPECT_NEAR(text->y, 1.5f, 0.03f);
    EXPECT_NEAR(text->alpha, 0.5f, 0.02f);
    Advance(0.5f);
    EXPECT_FLOAT_EQ(text->y, 2.5f);
    EXPECT_FLOAT_EQ(text->alpha, 1.0f);
    EXPECT_FLOAT_EQ(text->scale, 1.0f);
    // Reaches about 1.46 s, just short of the 1.5 s at which the hold ends.
    Advance(0.45f);
    EXPECT_FLOAT_EQ(text->alpha, 1.0f) << "it holds";
    // Now about 1.76 s, halfway through vanishing.
    Advance(0.3f);
    EXPECT_LT(text->alpha, 1.0f);
    EXPECT_NEAR(text->alpha, text->scale, 1e-4f) << "it shrinks as it fades";
    Advance(0.3f);
    EXPECT_EQ(text->alpha, 0.0f);
    EXPECT_EQ(text->scale, 0.0f);
    EXPECT_TRUE(tween->IsComplete());
    EXPECT_TRUE(tween->IsActive()) << "kept for the next amount";

    tween->Restart();
    // Rising from the height it had reached would end at 4.5 instead.
    Advance(1.02f);
    EXPECT_FLOAT_EQ(text->y, 2.5f) << "it rises from its start height again, not from the top";
}

TEST_F(CashGainAnimationTest, ARestartWhileRunningStartsOverFromTheStartHeightAndTransparent) {
    auto tween = factory.CreateCashGainTween(text);
    bool completed = false;
    tween->OnComplete([&] { completed = true; });
    tween->Restart();
    Advance(0.7f);
    ASSERT_GT(text->y, 1.5f);

    tween->Restart();
    // Checked before any update, so the restart itself must put the height and alpha back.
    EXPECT_FLOAT_EQ(text->y, 0.5f);
    EXPECT_EQ(text->alpha, 0.0f);
    Advance(0.0125f);
    EXPECT_NEAR(text->scale, 0.0f, 0.02f);
    Advance(1.0f);
    EXPECT_FALSE(completed);
    // About 2.11 s since the restart, past the full 2 s.
    Advance(1.1f);
    EXPECT_TRUE(completed) << "one full run after the restart";
}

TEST_F(CashGainAnimationTest, ATextGoneMeanwhileLeavesTheAnimationHarmless) {
    auto tween = factory.CreateCashGainTween(text);
    tween->Restart();
    // Drops the test's reference in the middle of the run; the 3 s that follow cover the whole
    // animation, which must still reach its end.
    text.reset();
    Advance(3.0f);
    EXPECT_TRUE(tween->IsComplete());
    EXPECT_THROW(factory.CreateCashGainTween(nullptr), platform::core::ArgumentNullError);
}

TEST(CashGainAnimationDataTest, RefusesValuesThatCannotAnimate) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        const char* what;
        std::function<void()> make;
    };
    // Each case spoils one argument of a valid set. The lambdas delay construction until
    // EXPECT_THROW can catch the error.
    const Case cases[] = {
        {"rise NaN", [&] { CashGainAnimationData(nan, 1, Ease::Linear, 1, Ease::Linear, 0); }},
        {"rise infinite", [&] { CashGainAnimationData(inf, 1, Ease::Linear, 1, Ease::Linear, 0); }},
        {"first duration below 0",
         [&] { CashGainAnimationData(1, -0.1f, Ease::Linear, 1, Ease::Linear, 0); }},
        {"second duration NaN", [&] { CashGainAnimationData(1, 1, Ease::Linear, nan, Ease::Linear, 0); }},
        {"delay infinite", [&] { CashGainAnimationData(1, 1, Ease::Linear, 1, Ease::Linear, inf); }},
        {"unknown first ease",
         [&] { CashGainAnimationData(1, 1, static_cast<Ease>(99), 1, Ease::Linear, 0); }},
        {"unknown second ease",
         [&] { CashGainAnimationData(1, 1, Ease::Linear, 1, static_cast<Ease>(-1), 0); }},
    };
    for (const Case& c : cases) {
        EXPECT_THROW(c.make(), platform::core::ArgumentOutOfRangeError) << c.what;
    }
    // The limits that are still accepted: a negative rise and zero durations.
    EXPECT_NO_THROW(CashGainAnimationData(-1, 0, Ease::OutBack, 0, Ease::InQuad, 0))
        << "a drop and no time are fine";
}

}  // namespace
}  // namespace corvalla::presentation::effects
