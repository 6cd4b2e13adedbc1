/*
 * Checks the drawn idle cash pop-up by calling its setters and reading the widgets back, with no
 * controller involved. Two rules are covered: how the staff who quit and the salary line follow
 * one map, and how two separate flags together decide whether the video button can be pressed.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/render/SpriteAtlasRegistry.h"
#include "platform/render/text/FontLibrary.h"
#include "platform/render/text/TextLayouter.h"
#include "platform/tween/TweenRunner.h"
#include "platform/ui/UiSystem.h"
#include "presentation/idle_cash/views/IdleCashPopupView.h"

namespace corvalla::presentation::idle_cash::views {
namespace {

using economy::staff::StaffType;

class IdleCashPopupViewTest : public ::testing::Test {
protected:
    IdleCashPopupViewTest() {
        ui_->SetScreenSize({1080.0f, 1920.0f});
        // Both texts are supplied before any staff are set, because SetStaffFired chooses between
        // them for the salary line.
        view_.SetPaymentSuccessfulText("All salaries paid.");
        view_.SetPaymentFailedText("Not all salaries paid.");
    }

    std::shared_ptr<platform::ui::UiSystem> ui_ = std::make_shared<platform::ui::UiSystem>();
    IdleCashPopupView view_{ui_,
                            std::make_shared<ui_kit::views::WidgetBuilder>(
                                std::make_shared<platform::render::SpriteAtlasRegistry>(),
                                std::make_shared<platform::render::text::TextLayouter>(
                                    std::make_shared<platform::render::text::FontLibrary>())),
                            std::make_shared<platform::tween::TweenRunner>()};
};

TEST_F(IdleCashPopupViewTest, StaffWhoQuitShowByTypeWithTheirCountAndTheLineSaysWhetherAllWerePaid) {
    EXPECT_FALSE(view_.Visible()) << "made hidden";
    EXPECT_FALSE(view_.OnCloseButton().has_value()) << "only \"Let's go!\" closes it";

    // Covers three situations at once: a positive count, a count of 0, and a type missing from the
    // map (Host). The last two must look the same.
    view_.SetStaffFired({{StaffType::Chef, 2}, {StaffType::Waiter, 0}});
    EXPECT_EQ(view_.StaffLine()->Text(), "Not all salaries paid.");
    // The count's parent is the element that is switched on and off, so the number disappears
    // together with whatever else sits in that entry.
    EXPECT_TRUE(view_.StaffCounts().at(StaffType::Chef)->Parent()->ActiveSelf());
    EXPECT_EQ(view_.StaffCounts().at(StaffType::Chef)->Text(), "x2");
    EXPECT_FALSE(view_.StaffCounts().at(StaffType::Waiter)->Parent()->ActiveSelf()) << "a count of 0 shows nothing";
    EXPECT_FALSE(view_.StaffCounts().at(StaffType::Host)->Parent()->ActiveSelf());

    // An empty map has to undo the earlier call: the chef's entry is hidden again and the line
    // changes back.
    view_.SetStaffFired({});
    EXPECT_EQ(view_.StaffLine()->Text(), "All salaries paid.");
    EXPECT_FALSE(view_.StaffCounts().at(StaffType::Chef)->Parent()->ActiveSelf());
}

TEST_F(IdleCashPopupViewTest, TheVideoCanBeWatchedOnlyWhileOneIsAvailableAndThePopUpAllowsIt) {
    struct Case {
        bool available;
        bool allowed;
        bool interactable;
    };
    // All four combinations run on the same view, so the button must follow the present flags and
    // not just its first setting. Only the last case, with both flags true, enables it.
    for (const Case& c : {Case{false, false, false}, Case{true, false, false}, Case{false, true, false},
                          Case{true, true, true}}) {
        view_.SetIsAdAvailable(c.available);
        view_.SetWatchAdButtonInteractable(c.allowed);
        EXPECT_EQ(view_.WatchButton()->Interactable(), c.interactable) << c.available << c.allowed;
    }
}

}  // namespace
}  // namespace corvalla::presentation::idle_cash::views
