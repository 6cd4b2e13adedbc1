/*
 * Checks the tutorial arrow from the model's requests down to the calls on the view, and the size
 * table behind it. A test calls the model, the controller reacts within the same call, looks up a
 * size in the config and tells a recording view what to draw and how to block input. The fixture
 * injects the model and the controller, initialises the controller and clears the record, so the
 * tests start from an empty list. The config tests at the end need no fixture and work on the
 * settings alone.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "foundation/lifetime/Disposer.h"
#include "platform/core/Errors.h"
#include "platform/ui/UiElement.h"
#include "presentation/tutorials/arrow/TutorialArrowController.h"
#include "presentation/tutorials/arrow/TutorialArrowModel.h"
#include "presentation/tutorials/config/TutorialArrowConfig.h"

namespace corvalla::presentation::tutorials::arrow {
namespace {

using config::TutorialArrowConfig;
using platform::core::Vector2;
using platform::core::Vector3;

// Writes down what the controller asks of the view, one line per call.
class RecordingArrowView final : public ITutorialArrowView {
public:
    // Leaves z out of the line, so a position of 4, 7, 3 with size 1 by 1 reads "sprite at 4,7
    // size 1x1". A wrong z would go unnoticed by these tests.
    void ShowArrowAt(Vector3 position, ArrowSpace space, Vector2 size) override {
        calls.push_back(std::string(space == ArrowSpace::Sprite ? "sprite" : "canvas") + " at " +
                        Text(position.x) + "," + Text(position.y) + " size " + Text(size.x) + "x" +
                        Text(size.y));
    }
    // Reads the parent's name straight away, so the parent must not be null; the model refuses a
    // null one before it gets this far.
    void ParentCanvasArrowTo(const std::shared_ptr<platform::ui::UiElement>& parent, Vector2 size) override {
        calls.push_back("canvas under " + parent->Name() + " size " + Text(size.x) + "x" + Text(size.y));
    }
    void HideArrows() override { calls.push_back("hide"); }
    // Keeps the state twice: as the latest value for simple checks, and as a line that shows its
    // place among the other calls.
    void SetInputBlocker(InputBlockerState state) override {
        blocker = state;
        calls.push_back(state == InputBlockerState::Off    ? "blocker off"
                        : state == InputBlockerState::Full ? "blocker full"
                                                           : "blocker around arrow");
    }

    // Cuts the fraction off, so 4.9 would read "4". Positions and sizes in these tests are whole
    // numbers for the comparison to be exact.
    static std::string Text(float value) { return std::to_string(static_cast<int>(value)); }

    std::vector<std::string> calls;
    InputBlockerState blocker = InputBlockerState::Off;
};

// Holds no setting for Sprite with Wide, and two tests need that pair to be missing. The config
// cases pick entries by index, so the order matters as well.
std::vector<TutorialArrowConfig::ArrowSetting> GameSettings() {
    return {{ArrowSpace::Sprite, ArrowSize::Square, {1.0f, 1.0f}},
            {ArrowSpace::Canvas, ArrowSize::Wide, {300.0f, 120.0f}},
            {ArrowSpace::Canvas, ArrowSize::Square, {150.0f, 150.0f}}};
}

class TutorialArrowTest : public ::testing::Test {
protected:
    // Both objects get the bag before Initialize. The record is cleared afterwards so that calls
    // made during the set-up do not appear in a test's expected list.
    TutorialArrowTest() {
        model->Inject(bag);
        controller->Inject(bag);
        controller->Initialize();
        view->calls.clear();
    }
    ~TutorialArrowTest() override { bag->Dispose(); }

    std::shared_ptr<foundation::lifetime::Disposer> bag = std::make_shared<foundation::lifetime::Disposer>(
        nullptr, foundation::lifetime::DisposerType::Game, "");
    std::shared_ptr<RecordingArrowView> view = std::make_shared<RecordingArrowView>();
    // Declared before the controller, whose initialiser takes it along with the view.
    std::shared_ptr<TutorialArrowModel> model = std::make_shared<TutorialArrowModel>();
    std::shared_ptr<TutorialArrowController> controller = std::make_shared<TutorialArrowController>(
        view, std::make_shared<TutorialArrowConfig>(GameSettings()), model);
};

TEST_F(TutorialArrowTest, TheBlockerCoversTheScreenOnlyWhileInputIsBlockedAndNoArrowShows) {
    model->BlockInput();
    EXPECT_EQ(view->blocker, InputBlockerState::Full) << "blocked, no arrow: the whole screen";
    model->ShowAt({4.0f, 7.0f, 3.0f}, ArrowSpace::Sprite, ArrowSize::Square);
    EXPECT_EQ(view->blocker, InputBlockerState::AroundArrow)
        << "an arrow shows: only its hole lets taps through";
    model->HideArrows();
    EXPECT_EQ(view->blocker, InputBlockerState::Full);
    model->ShowAt({1.0f, 2.0f, 0.0f}, ArrowSpace::Canvas, ArrowSize::Wide);
    // Input is allowed while the canvas arrow still shows, so the blocker has to go by the input
    // flag first and by the arrow second.
    model->AllowInput();
    EXPECT_EQ(view->blocker, InputBlockerState::Off) << "allowed, whatever the arrow does";
    model->HideArrows();
    EXPECT_EQ(view->blocker, InputBlockerState::Off);
    // Fixes the order too: the arrow is drawn or hidden before the blocker is adjusted. The last
    // hide writes "blocker off" once more although the state was already off, since the blocker is
    // set again after each change of the arrow.
    EXPECT_EQ(view->calls,
              (std::vector<std::string>{"blocker full", "sprite at 4,7 size 1x1", "blocker around arrow",
                                        "hide", "blocker full", "canvas at 1,2 size 300x120",
                                        "blocker around arrow", "blocker off", "hide", "blocker off"}));
}

TEST_F(TutorialArrowTest, HidingWhileNothingShowsChangesNothing) {
    model->BlockInput();
    // Drops the "blocker full" line written by BlockInput, so that what remains can only come from
    // the hide.
    view->calls.clear();
    model->HideArrows();
    EXPECT_TRUE(view->calls.empty());
    EXPECT_FALSE(model->IsVisible().Value());
}

TEST_F(TutorialArrowTest, ASecondShowReplacesTheFirstWithoutAHide) {
    std::vector<bool> visibility;
    // A new subscriber first receives the current value, which gives the leading false. The first
    // show adds true, and the second adds nothing because the value stays true.
    bag->Add(model->IsVisible().Subscribe([&](bool visible) { visibility.push_back(visible); }));
    auto tab = std::make_shared<platform::ui::UiElement>("StaffTab");
    model->ShowAt({4.0f, 7.0f, 0.0f}, ArrowSpace::Sprite, ArrowSize::Square);
    model->ShowAt(tab, ArrowSize::Square);
    EXPECT_EQ(visibility, (std::vector<bool>{false, true})) << "no hide between the two";
    EXPECT_EQ(view->calls, (std::vector<std::string>{"sprite at 4,7 size 1x1", "blocker off",
                                                     "canvas under StaffTab size 150x150", "blocker off"}));
    EXPECT_EQ(model->Space(), ArrowSpace::Canvas);
    EXPECT_EQ(model->Parent(), tab);
}

TEST_F(TutorialArrowTest, ANullParentIsRefusedAndChangesNothing) {
    // The refusal has to come before the model changes its state, otherwise the arrow would count
    // as visible with no parent to hang on.
    EXPECT_THROW(model->ShowAt(std::shared_ptr<platform::ui::UiElement>{}, ArrowSize::Wide),
                 platform::core::ArgumentNullError);
    EXPECT_FALSE(model->IsVisible().Value());
    EXPECT_TRUE(view->calls.empty());
}

TEST_F(TutorialArrowTest, APairWithoutASettingFailsInsideTheShowRequest) {
    // The model knows nothing of sizes; the failed lookup surfaces here because the controller
    // runs inside the model's call.
    EXPECT_THROW(model->ShowAt({0.0f, 0.0f, 0.0f}, ArrowSpace::Sprite, ArrowSize::Wide),
                 platform::core::InvalidOperationError);
    // Discards whatever the failed request may have written. The show that follows proves that the
    // exception did not end the controller's subscription.
    view->calls.clear();
    model->ShowAt({2.0f, 3.0f, 0.0f}, ArrowSpace::Sprite, ArrowSize::Square);
    EXPECT_EQ(view->calls, (std::vector<std::string>{"sprite at 2,3 size 1x1", "blocker off"}))
        << "the next show still reaches the view";
}

TEST(TutorialArrowConfigTest, TheFirstMatchingSettingGivesTheSize) {
    auto settings = GameSettings();
    // A second entry for a pair that is already there. The lookup stops at the earlier one, so the
    // width is 300 and not 999.
    settings.push_back({ArrowSpace::Canvas, ArrowSize::Wide, {999.0f, 999.0f}});
    TutorialArrowConfig config(settings);
    EXPECT_FLOAT_EQ(config.GetSize(ArrowSpace::Canvas, ArrowSize::Wide).x, 300.0f);
    EXPECT_FLOAT_EQ(config.GetSize(ArrowSpace::Sprite, ArrowSize::Square).y, 1.0f);
    EXPECT_THROW(config.GetSize(ArrowSpace::Sprite, ArrowSize::Wide), platform::core::InvalidOperationError);
}

// The config checks its settings on construction. Three pairs are required, sizes must be above 0,
// and a surplus entry is checked too: the unknown space case has all three required pairs and
// fails on its fourth.
TEST(TutorialArrowConfigTest, SettingsTheTutorialCannotShowWithAreRefused) {
    // Each case takes one setting out or spoils it.
    const std::vector<std::tuple<std::string, std::vector<TutorialArrowConfig::ArrowSetting>, std::string>>
        cases{
            {"no world square", {GameSettings()[1], GameSettings()[2]}, "(Sprite, Square)"},
            {"no canvas wide", {GameSettings()[0], GameSettings()[2]}, "(Canvas, Wide)"},
            {"no canvas square", {GameSettings()[0], GameSettings()[1]}, "(Canvas, Square)"},
            {"empty", {}, "lack"},
            {"zero width",
             {{ArrowSpace::Sprite, ArrowSize::Square, {0.0f, 1.0f}}, GameSettings()[1], GameSettings()[2]},
             "above 0"},
            {"unknown space",
             {GameSettings()[0],
              GameSettings()[1],
              GameSettings()[2],
              {static_cast<ArrowSpace>(7), ArrowSize::Wide, {1, 1}}},
             "does not know"},
        };
    // Matches a fragment of the message rather than its full text, so that each case must fail for
    // its own reason. The missing pairs are told apart by the pair named in the message.
    for (const auto& [name, settings, problem] : cases) {
        try {
            TutorialArrowConfig config(settings);
            // Reached only when the constructor accepts the settings. It records a failure without
            // leaving the loop, so the remaining cases still run.
            ADD_FAILURE() << "accepted: " << name;
        } catch (const platform::core::InvalidOperationError& error) {
            EXPECT_NE(std::string(error.what()).find(problem), std::string::npos)
                << name << ": " << error.what();
        }
    }
}

}  // namespace
}  // namespace corvalla::presentation::tutorials::arrow
