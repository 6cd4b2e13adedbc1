/*
 * Checks how a change of rating reaches the drawn stars and the progress bar. The fake provider
 * publishes the count and the progress, the controller hands them to the view, and the view eases
 * its fills on a tween runner whose time the tests move with Advance. The controller starts on a
 * provider that already holds a rating, so every test begins from two full stars and a bar at 0.4.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "economy/stars/HeadlessStarsView.h"
#include "economy/stars/StarsController.h"
#include "economy/stars/views/StarsView.h"
#include "economy/support/TestBag.h"
#include "platform/core/Errors.h"
#include "platform/rx/ReactiveProperty.h"

namespace corvalla::economy::stars {
namespace {

class FakeStars final : public IStarsProvider {
public:
    const platform::rx::IReadOnlyReactiveProperty<int>& Stars() const override { return stars; }
    const platform::rx::IReadOnlyReactiveProperty<float>& NextStarProgress() const override {
        return progress;
    }
    platform::rx::ReactiveProperty<int> stars{2};
    platform::rx::ReactiveProperty<float> progress{0.4f};
};

// The controller over the drawn stars (no art: plain shapes), filling over 0.5 s, linear.
class StarsViewsTest : public ::testing::Test {
protected:
    // The members below are already built when this body runs, so Initialize finds the provider's
    // two stars and 0.4.
    StarsViewsTest() {
        controller = std::make_shared<StarsController>(view, provider);
        controller->Inject(bag);
        controller->Initialize();
    }
    void Advance(float seconds) {
        // Goes in steps of at most 0.05 s, with a shorter last one for the remainder. The small
        // limit keeps a rounding rest of the subtraction from becoming a step of its own.
        for (float left = seconds; left > 1e-6f; left -= 0.05f) {
            tweens->Update(std::min(0.05f, left));
        }
    }
    // The model publishes the count before the progress.
    void Rate(int stars, float progress) {
        // On a rise the count empties the bar, and the progress then eases it up from 0; the other
        // way round, the new progress would be set before the bar is emptied.
        provider->stars.SetValue(stars);
        provider->progress.SetValue(progress);
    }
    std::array<float, 5> Fills() const {
        std::array<float, 5> fills{};
        for (int i = 0; i < 5; ++i) {
            fills[static_cast<std::size_t>(i)] = view->StarFill(i);
        }
        return fills;
    }

    std::shared_ptr<foundation::lifetime::Disposer> bag = testing::MakeBag();
    std::shared_ptr<FakeStars> provider = std::make_shared<FakeStars>();
    std::shared_ptr<platform::tween::TweenRunner> tweens = std::make_shared<platform::tween::TweenRunner>();
    std::shared_ptr<platform::ui::UiElement> hud = std::make_shared<platform::ui::UiElement>("Hud");
    std::shared_ptr<views::StarsView> view =
        std::make_shared<views::StarsView>(*hud, nullptr, tweens, platform::tween::Ease::Linear, 0.5f);
    std::shared_ptr<StarsController> controller;
};

TEST_F(StarsViewsTest, TheStoredRatingShowsAtOnceWithoutEasingOrCelebration) {
    EXPECT_EQ(Fills(), (std::array<float, 5>{1, 1, 0, 0, 0}));
    EXPECT_FLOAT_EQ(view->BarFill(), 0.4f);
    EXPECT_EQ(tweens->Count(), 0u);
    EXPECT_FALSE(view->IsCelebrating());
}

TEST_F(StarsViewsTest, ANewStarEmptiesTheBarFillsTheStarEasedAndCelebrates) {
    Rate(3, 0.25f);
    EXPECT_FLOAT_EQ(view->BarFill(), 0.0f) << "the bar starts again from empty";
    EXPECT_EQ(view->StarFill(2), 0.0f) << "the new star fills eased";
    EXPECT_TRUE(view->IsCelebrating());
    // Half of the 0.5 s easing: the third star is at half of 1, and the bar at half of 0.25, which
    // is 0.125.
    Advance(0.25f);
    EXPECT_NEAR(view->StarFill(2), 0.5f, 0.01f);
    EXPECT_NEAR(view->BarFill(), 0.125f, 0.01f);
    Advance(1.0f);
    EXPECT_EQ(Fills(), (std::array<float, 5>{1, 1, 1, 0, 0}));
    EXPECT_FLOAT_EQ(view->BarFill(), 0.25f);
    EXPECT_FALSE(view->IsCelebrating()) << "the sparkles have flown";
}

TEST_F(StarsViewsTest, OnlyARiseCelebratesAndADropShowsAtOnce) {
    // A second controller follows the same provider, with a view that counts celebrations; the
    // drawn view goes through the same steps beside it.
    auto headless = std::make_shared<HeadlessStarsView>();
    auto follower = std::make_shared<StarsController>(headless, provider);
    follower->Inject(bag);
    follower->Initialize();

    // From the stored two stars: the rise to 4 celebrates, the drop to 1 and the repeated 1 do
    // not, and the rise to 2 does. From 2 to 5 counts once, though three stars are gained. The
    // first step expecting 1 also shows that the stored rating did not celebrate.
    const struct {
        int stars;
        int celebrations;
    } steps[] = {{4, 1}, {1, 1}, {1, 1}, {2, 2}, {5, 3}, {0, 3}};
    for (const auto& step : steps) {
        Rate(step.stars, 0.5f);
        EXPECT_EQ(headless->Stars(), step.stars);
        EXPECT_EQ(headless->Celebrations(), step.celebrations) << "after " << step.stars << " stars";
    }
    // Longer than an easing takes, so a fill left running from the rise to five would show here.
    Advance(1.0f);
    EXPECT_EQ(Fills(), (std::array<float, 5>{0, 0, 0, 0, 0})) << "a drop empties the stars above at once";
}

TEST_F(StarsViewsTest, ANewProgressStopsTheBarsEasingAndStartsFromWhereItIs) {
    // From 0.4 to 0.8, so half of the time brings the bar to 0.6.
    provider->progress.SetValue(0.8f);
    Advance(0.25f);
    const float halfway = view->BarFill();
    ASSERT_NEAR(halfway, 0.6f, 0.01f);

    provider->progress.SetValue(0.2f);
    EXPECT_FLOAT_EQ(view->BarFill(), halfway) << "no jump";
    // Past the full 0.5 s: an older easing still at work would pull the bar towards 0.8 or leave a
    // tween in the count.
    Advance(0.6f);
    EXPECT_FLOAT_EQ(view->BarFill(), 0.2f) << "the newer value, not the older";
    EXPECT_EQ(tweens->Count(), 0u);

    provider->progress.SetValue(std::nanf(""));
    Advance(0.6f);
    EXPECT_EQ(view->BarFill(), 0.0f) << "an unknown progress shows as empty";
    EXPECT_THROW(StarsController(nullptr, provider), platform::core::ArgumentNullError);
}

}  // namespace
}  // namespace corvalla::economy::stars
