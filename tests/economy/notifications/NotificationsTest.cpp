/*
 * Follows unpaid and paid wages from the end of a shift to what the player sees. Jumping the clock
 * past the shift makes the rig pay wages from the cash at hand; staff who quit are gathered into
 * one notice per second, and wages that were paid become toasts coloured by type. The manual
 * scheduler moves time for gathering and hiding, so it has to be advanced before a notice can be
 * expected. Views are headless and keep their state for the tests to read.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "economy/ingame_notifications/IngameNotificationConfig.h"
#include "economy/ingame_notifications/IngameNotificationController.h"
#include "economy/ingame_notifications/IngameNotificationModel.h"
#include "economy/ingame_notifications/HeadlessIngameNotificationView.h"
#include "economy/staff/StaffTestRig.h"
#include "economy/staff/notification/StaffFiredNotificationController.h"
#include "economy/staff/notification/StaffFiredNotificationModel.h"
#include "economy/staff/notification/HeadlessStaffFiredNotificationView.h"
#include "platform/core/Errors.h"
#include "platform/rx/ManualScheduler.h"

namespace corvalla::economy {
namespace {

using namespace std::chrono_literals;
using staff::StaffType;
using staff::testing::StaffRig;
using staff::testing::StaffRow;
using Quits = std::vector<std::pair<world::AreaType, int>>;

// Waiters (stored first) and chefs, three of each, wages of 10, at least one of each.
class StaffQuitNoticeTest : public ::testing::Test {
protected:
    StaffQuitNoticeTest() {
        model = rig.context->Resolve<staff::notification::IStaffFiredNotificationProvider>();
        notices =
            model->OnShowFiredNotification().Subscribe([this](const Quits& quits) { seen.push_back(quits); });
    }
    // The callback writes to seen through this. Ending the subscription here, before members are
    // destroyed, keeps it from reaching a list that is already gone.
    ~StaffQuitNoticeTest() override { notices->Dispose(); }

    // A shift end with only that much cash, then a new working day.
    void ShiftEnd(double cash) {
        // The cash must be set first, because wages are paid during the jump to 1021, one minute
        // after the shift's end at 1020.
        rig.SetCash(cash);
        rig.clock->SetMinute(1021);
        // Back inside working hours, so the next call ends a shift again.
        rig.clock->SetMinute(600);
    }
    void Rehire() {
        for (StaffType type : {StaffType::Waiter, StaffType::Chef}) {
            rig.SetCash(1000);
            // Runs until three are hired, so the 1000 set for each type has to cover the missing
            // hires; with less cash the loop would not end.
            while (rig.Hired(type) < 3) {
                rig.Modifier(type).TryHire();
            }
        }
    }

    // The order of the rows is the order of payment, which decides who goes unpaid first and how
    // the quits are listed.
    StaffRig rig{{StaffRow(StaffType::Waiter, 10), StaffRow(StaffType::Chef, 10)},
                 {{StaffType::Waiter, 3}, {StaffType::Chef, 3}},
                 0};
    // Copied from the rig, so rig must be declared above it. Notices and views then run on the
    // same time.
    std::shared_ptr<platform::rx::ManualScheduler> scheduler = rig.scheduler;
    std::shared_ptr<staff::notification::IStaffFiredNotificationProvider> model;
    platform::rx::DisposablePtr notices;
    std::vector<Quits> seen;
};

TEST_F(StaffQuitNoticeTest, QuitsWithinOneSecondShareANotice) {
    ShiftEnd(0);  // waiters paid first: two quit, then two chefs
    Rehire();
    scheduler->AdvanceScaled(500ms);
    ShiftEnd(10);  // one waiter paid, two quit; no chef
    scheduler->AdvanceScaled(500ms);
    ASSERT_EQ(seen.size(), 1u);
    // Entries keep the order in which staff quit and are not added up per area, so Dining appears
    // twice with 2 and not once with 4.
    EXPECT_EQ(seen[0], (Quits{{world::AreaType::Dining, 2},
                              {world::AreaType::Kitchen, 2},
                              {world::AreaType::Dining, 2},
                              {world::AreaType::Kitchen, 2}}));

    Rehire();
    scheduler->AdvanceScaled(1s);
    EXPECT_EQ(seen.size(), 1u) << "a window without quits shows nothing";
    // Six wages of 10 need only 60, so nobody quits.
    ShiftEnd(1000);
    scheduler->AdvanceScaled(1s);
    EXPECT_EQ(seen.size(), 1u) << "everyone paid";
    ShiftEnd(0);
    scheduler->AdvanceScaled(1s);
    EXPECT_EQ(seen.size(), 2u) << "a later window, a second notice";
    rig.collection->PayWagesOnIdleTime(5 * 1440);
    scheduler->AdvanceScaled(1s);
    EXPECT_EQ(seen.size(), 2u) << "quits on a return from time away show no notice";
}

TEST_F(StaffQuitNoticeTest, TheNoticeNamesTheStaffAndASecondNoticeIsNotCutShort) {
    // Uses the fixture's scheduler, so the view's hiding and the gathering of quits advance
    // together.
    auto view = std::make_shared<staff::notification::HeadlessStaffFiredNotificationView>(scheduler);
    auto controller = std::make_shared<staff::notification::StaffFiredNotificationController>(view, model);
    controller->Inject(rig.bag);
    controller->Initialize();

    ShiftEnd(0);
    scheduler->AdvanceScaled(1s);
    ASSERT_TRUE(view->isShown);
    EXPECT_NE(view->title.find("You were unable to pay some salaries."), std::string::npos);
    EXPECT_NE(view->body.find("Waiter x2"), std::string::npos);
    EXPECT_NE(view->body.find("Chef x2"), std::string::npos);
    // The body follows the order of the quits, waiters before chefs.
    EXPECT_LT(view->body.find("Waiter"), view->body.find("Chef"));

    scheduler->AdvanceScaled(3s);
    Rehire();
    ShiftEnd(0);
    scheduler->AdvanceScaled(1s);  // the second notice, 4 s after the first
    EXPECT_EQ(view->shown, 2);
    // 6 s after the first notice and 2 s after the second, so a leftover hide from the first would
    // already have closed the view.
    scheduler->AdvanceScaled(2s);  // past the first notice's 5 s
    EXPECT_TRUE(view->isShown) << "the first notice's hide was killed with it";
    // Completes the second notice's own 5 s.
    scheduler->AdvanceScaled(3s);
    EXPECT_FALSE(view->isShown);
}

TEST(IngameNotificationTest, EachShiftEndsWagesShowAToastOfTheirArea) {
    StaffRig rig({StaffRow(StaffType::Chef, 60), StaffRow(StaffType::Waiter, 50)},
                 {{StaffType::Chef, 1}, {StaffType::Waiter, 1}}, 80);
    using ingame_notifications::InGameNotificationType;
    auto config = std::make_shared<ingame_notifications::IngameNotificationConfig>(
        2.5f, std::vector<ingame_notifications::IngameNotificationConfig::IngameNotificationTypeConfigItem>{
                  {InGameNotificationType::Wage, "wage", {1, 0, 0, 1}},
                  {InGameNotificationType::Revenue, "revenue", {0, 1, 0, 1}}});
    // The list of revenue providers is empty, so wages are the only source of toasts here.
    auto model = std::make_shared<ingame_notifications::IngameNotificationModel>(
        rig.payments, std::vector<std::shared_ptr<world::rooms::IRevenueNotificationProvider>>{});
    model->Inject(rig.bag);
    model->Initialize();
    auto view = std::make_shared<ingame_notifications::HeadlessIngameNotificationView>();
    auto controller =
        std::make_shared<ingame_notifications::IngameNotificationController>(view, model, config);
    controller->Inject(rig.bag);
    // Has to happen before the shift ends, since the toast is expected as soon as the clock has
    // jumped.
    controller->Initialize();

    rig.clock->SetMinute(1021);  // the chef paid 60 in full; 20 left pays no waiter

    ASSERT_EQ(view->toasts.size(), 1u) << "nothing paid shows no toast";
    EXPECT_NE(view->toasts[0].text.find("-"), std::string::npos);
    EXPECT_NE(view->toasts[0].text.find("60"), std::string::npos);
    EXPECT_NE(view->toasts[0].text.find("Kitchen"), std::string::npos) << view->toasts[0].text;
    // Colour and duration come from the configuration: the Wage item's red and the common 2.5 s.
    EXPECT_EQ(view->toasts[0].color, (platform::core::Color{1, 0, 0, 1}));
    EXPECT_EQ(view->toasts[0].duration, 2.5f);

    // Enough cash to pay, so a lack of money cannot be what keeps the toast away.
    rig.SetCash(1000);
    rig.collection->PayWagesOnIdleTime(3 * 1440);
    EXPECT_EQ(view->toasts.size(), 1u) << "wages of a time away show no toast";
}

TEST(IngameNotificationTest, AConfigurationWithoutAnItemForATypeIsRefusedAtOnce) {
    using ingame_notifications::InGameNotificationType;
    using Config = ingame_notifications::IngameNotificationConfig;
    // Revenue has no item, and the constructor already throws, not the first toast that would need
    // it.
    EXPECT_THROW(Config(2.5f, {{InGameNotificationType::Wage, "wage", {}}}),
                 platform::core::InvalidOperationError);
    // Both types are present, which leaves the negative duration as the only cause of the error.
    EXPECT_THROW(Config(-1.0f, {{InGameNotificationType::Wage, "wage", {}},
                                {InGameNotificationType::Revenue, "r", {}}}),
                 platform::core::ArgumentOutOfRangeError);
}

}  // namespace
}  // namespace corvalla::economy
