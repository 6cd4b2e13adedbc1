/*
 * Clock and phase values set by hand travel through the controller into a clock view and a light
 * view, one object playing both parts. The drawn view fades the light with tweens and turns it
 * into an overlay, while the headless one takes the target values at once. The tests first cover
 * the table that gives each phase its light, then the text, light and draw lists. Fades move only
 * when a test advances the tween runner, and disposing the bag cuts the views off from the clock.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "economy/game_time/GameTimeController.h"
#include "economy/game_time/GameTimePhaseConfig.h"
#include "economy/game_time/HeadlessGameTimeView.h"
#include "economy/game_time/views/GameTimeView.h"
#include "economy/support/TestBag.h"
#include "platform/core/Errors.h"
#include "platform/rx/ReactiveProperty.h"

namespace corvalla::economy::game_time {
namespace {

using platform::core::Color;
using platform::time::TimeSpan;
using P = GameTimePhase;

// Each value is set on its own, so a phase can change while the time stays put, and the two
// needn't agree. It starts at 21:30 in the Night phase, which the first values in the tests depend
// on.
class FakeClock final : public IGameTimeProvider {
public:
    const platform::rx::IReadOnlyReactiveProperty<TimeSpan>& GameTime() const override { return time; }
    const platform::rx::IReadOnlyReactiveProperty<int>& Hours() const override { return hours; }
    const platform::rx::IReadOnlyReactiveProperty<std::uint32_t>& TotalDays() const override { return days; }
    const platform::rx::IReadOnlyReactiveProperty<int>& Minutes() const override { return hours; }
    const platform::rx::IReadOnlyReactiveProperty<GameTimePhase>& Phase() const override { return phase; }
    TimeSpan RealTimeToGameTime(double) const override { return {}; }
    TimeSpan GameTimeToRealTime(int) const override { return {}; }

    platform::rx::ReactiveProperty<TimeSpan> time{TimeSpan::FromHours(21.5)};
    platform::rx::ReactiveProperty<int> hours{21};
    platform::rx::ReactiveProperty<std::uint32_t> days{0};
    platform::rx::ReactiveProperty<GameTimePhase> phase{P::Night};
};

// The clock's text: the clock icon, then the time of day.
::testing::AssertionResult Shows(const std::string& text, const std::string& time) {
    // The icon may stand anywhere in the text, but the time has to be the very end of it, so
    // anything after the time fails the check. On failure the full text is printed.
    if (text.find("name=\"Clock\">") != std::string::npos && text.ends_with("> " + time)) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "the clock reads \"" << text << "\"";
}

constexpr Color KNight{0.4f, 0.45f, 0.7f, 1.0f};
constexpr Color KDusk{0.9f, 0.7f, 0.6f, 1.0f};

// Covers all six phases, as the config demands, and lists Night twice. The second Night entry,
// with 0.1 and black, is there to be ignored; if it won, the night checks of 0.6 would fail.
std::vector<GameTimePhaseItem> AllPhases() {
    return {{P::Dawn, 0.8f, KDusk},
            {P::Morning, 1.0f, Color::White()},
            {P::Midday, 1.0f, Color::White()},
            {P::Afternoon, 1.0f, Color::White()},
            {P::Evening, 0.9f, KDusk},
            {P::Night, 0.6f, KNight},
            {P::Night, 0.1f, Color::Black()}};
}

TEST(GameTimePhaseConfigTest, TheFirstItemOfAPhaseCountsAndABrokenConfigIsRefused) {
    const GameTimePhaseConfig config(AllPhases(), 2.0f);
    EXPECT_EQ(config.GetGameTimePhaseItem(P::Night).LightIntensity, 0.6f);
    EXPECT_EQ(config.GetGameTimePhaseItem(P::Dawn).LightColor, KDusk);

    // Removes every entry of the phase, so leaving out Night would take both of its entries.
    auto without = [](P phase) {
        auto items = AllPhases();
        std::erase_if(items, [phase](const GameTimePhaseItem& item) { return item.Phase == phase; });
        return items;
    };
    EXPECT_THROW(GameTimePhaseConfig(without(P::Midday), 2.0f), platform::core::InvalidOperationError);
    // Holds functions rather than configs because the constructor throws, and that must happen
    // inside the check below. The first three tables list only Dawn, yet an out-of-range error is
    // expected, so bad values have to be reported before missing phases.
    const struct {
        const char* what;
        std::function<void()> make;
    } refused[] = {
        {"intensity above 1",
         [] {
             GameTimePhaseConfig({{P::Dawn, 1.5f, Color::White()}}, 1.0f);
         }},
        {"intensity NaN",
         [] {
             GameTimePhaseConfig({{P::Dawn, std::nanf(""), Color::White()}}, 1.0f);
         }},
        {"colour below 0",
         [] {
             GameTimePhaseConfig({{P::Dawn, 1.0f, {-0.1f, 1, 1, 1}}}, 1.0f);
         }},
        {"duration below 0", [] { GameTimePhaseConfig(AllPhases(), -1.0f); }},
        {"duration infinite", [] { GameTimePhaseConfig(AllPhases(), INFINITY); }},
    };
    for (const auto& c : refused) {
        EXPECT_THROW(c.make(), platform::core::ArgumentOutOfRangeError) << c.what;
    }
}

// The controller over the drawn view, with a light transition of 2 s.
class GameTimeViewsTest : public ::testing::Test {
protected:
    // The two views are separate parameters, though the tests pass one object for both. The bag is
    // handed over right away, because disposing it is what ends the updates.
    std::shared_ptr<GameTimeController> Make(std::shared_ptr<IGameTimeClockView> clock,
                                             std::shared_ptr<IGameTimePhaseView> light) {
        auto controller = std::make_shared<GameTimeController>(clock, light, config, provider);
        controller->Inject(bag);
        return controller;
    }
    void Advance(float seconds) {
        // Advances in frames of 0.05 s with a shorter last one for any remainder. The small limit
        // keeps a rounding leftover from causing an extra frame.
        for (float left = seconds; left > 1e-6f; left -= 0.05f) {
            tweens->Update(std::min(0.05f, left));
        }
    }

    std::shared_ptr<foundation::lifetime::Disposer> bag = testing::MakeBag();
    // The 2 s transition stands here and again in the view's constructor below. The waits of 2.05
    // s and 2.1 s in the tests have to stay longer than it.
    std::shared_ptr<GameTimePhaseConfig> config = std::make_shared<GameTimePhaseConfig>(AllPhases(), 2.0f);
    std::shared_ptr<FakeClock> provider = std::make_shared<FakeClock>();
    std::shared_ptr<platform::tween::TweenRunner> tweens = std::make_shared<platform::tween::TweenRunner>();
    std::shared_ptr<views::GameTimeView> view = std::make_shared<views::GameTimeView>(tweens, 2.0f);
};

TEST_F(GameTimeViewsTest, TheFirstValuesShowAtOnceAndLaterPhasesEaseTheLight) {
    auto controller = Make(view, view);
    EXPECT_TRUE(Shows(view->Text(), "09:30 PM"));
    EXPECT_EQ(view->LightIntensity(), 0.6f) << "a scene loaded at night starts dark, without a fade";
    EXPECT_EQ(view->LightColor(), KNight);
    EXPECT_NEAR(view->OverlayColor().b, 0.42f, 1e-5f) << "the colour times the intensity";

    // The time changes only the text and the phase only the light, so both are set to move the
    // scene to morning.
    provider->time.SetValue(TimeSpan::FromHours(6));
    provider->phase.SetValue(P::Morning);
    EXPECT_TRUE(Shows(view->Text(), "06:00 AM"));
    EXPECT_EQ(view->LightIntensity(), 0.6f) << "eased, not jumped";
    Advance(1.0f);
    // Only the bounds are checked halfway through, which leaves the shape of the easing open.
    EXPECT_GT(view->LightIntensity(), 0.6f);
    EXPECT_LT(view->LightIntensity(), 1.0f);
    // Together with the first second this makes 2.05 s, just past the end of the fade, so the
    // final value can be compared exactly.
    Advance(1.05f);
    EXPECT_EQ(view->LightIntensity(), 1.0f);
    EXPECT_EQ(view->OverlayColor(), Color::White());
    platform::render::DrawList list;
    view->AddDraws(list);
    EXPECT_EQ(list.Count(), 0u) << "daylight draws nothing";

    provider->phase.SetValue(P::Night);
    Advance(2.05f);
    // The same list was still empty after the daylight check, so the one entry counted next comes
    // from the night overlay.
    view->AddDraws(list);
    EXPECT_EQ(list.Count(), 1u) << "one overlay over the world at night";
}

TEST_F(GameTimeViewsTest, EveryPhaseSettlesOnItsOwnLightThroughTheDay) {
    auto controller = Make(view, view);
    // The clock begins in Night, so even the first phase is a real change. Each wait outlasts the
    // fade, so one phase has settled before the next begins.
    for (P phase : {P::Dawn, P::Morning, P::Midday, P::Afternoon, P::Evening, P::Night}) {
        provider->phase.SetValue(phase);
        Advance(2.05f);
        const GameTimePhaseItem& item = config->GetGameTimePhaseItem(phase);
        const Color overlay = view->OverlayColor();
        // The overlay is the colour scaled channel by channel. For Evening, red is 0.9 * 0.9 =
        // 0.81.
        EXPECT_NEAR(overlay.r, item.LightColor.r * item.LightIntensity, 1e-5f) << static_cast<int>(phase);
        EXPECT_NEAR(overlay.g, item.LightColor.g * item.LightIntensity, 1e-5f) << static_cast<int>(phase);
        EXPECT_NEAR(overlay.b, item.LightColor.b * item.LightIntensity, 1e-5f) << static_cast<int>(phase);
        platform::render::DrawList list;
        view->AddDraws(list);
        // A pure white overlay would leave the picture unchanged, so nothing is drawn in Morning,
        // Midday and Afternoon. The comparison is exact, so a fade has to end on its target and
        // not merely near it.
        EXPECT_EQ(list.Count(), overlay == Color::White() ? 0u : 1u) << static_cast<int>(phase);
    }
}

TEST_F(GameTimeViewsTest, ANewPhaseStopsTheRunningFadeAndStartsFromTheCurrentLight) {
    auto controller = Make(view, view);
    provider->phase.SetValue(P::Morning);
    Advance(1.0f);
    const float halfway = view->LightIntensity();
    // The light began at 0.6. If it had not clearly moved by now, the check for a jump below would
    // prove nothing.
    ASSERT_GT(halfway, 0.65f);

    provider->phase.SetValue(P::Evening);
    EXPECT_EQ(view->LightIntensity(), halfway) << "no jump back to the night's value";
    // The new fade gets its full 2 s from the phase change, not just what was left of the old one.
    Advance(2.1f);
    EXPECT_FLOAT_EQ(view->LightIntensity(), 0.9f) << "the evening's value, not the morning's";
    EXPECT_EQ(view->LightColor(), KDusk);
    EXPECT_EQ(tweens->Count(), 0u) << "the stopped fade is gone";
}

TEST_F(GameTimeViewsTest, TheHeadlessViewKeepsTheClockTextAndTheLightTargets) {
    auto headless = std::make_shared<HeadlessGameTimeView>();
    auto controller = Make(headless, headless);
    provider->phase.SetValue(P::Dawn);
    // No tween is advanced before this check: the headless view has the target value as soon as
    // the phase changes.
    EXPECT_EQ(headless->LightIntensity(), 0.8f);
    // The phase is now Dawn, but the time was never changed, so the text still shows 21:30.
    EXPECT_TRUE(Shows(headless->Text(), "09:30 PM"));
    EXPECT_THROW(GameTimeController(nullptr, headless, config, provider), platform::core::ArgumentNullError);

    // The controller and the view are both still alive here, so it is disposing the bag that stops
    // the updates, not their destruction.
    bag->Dispose();
    provider->phase.SetValue(P::Night);
    EXPECT_EQ(headless->LightIntensity(), 0.8f) << "nothing follows once the scene has ended";
}

}  // namespace
}  // namespace corvalla::economy::game_time
