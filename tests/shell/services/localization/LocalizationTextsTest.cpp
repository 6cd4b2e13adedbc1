/*
 * Pins the wording that LocalizationService hands to the interface: names and flavour texts, staff
 * messages, tutorial lines, and the consent, support and store texts. The methods are called
 * statically, so the tests need no fixture and can run in any order. Apart from one error message
 * and the store address, expected texts are compared in full, markup and line breaks included, so
 * a change of wording has to be made here too. Rejected values are checked through
 * ThrownParamName, which turns the error into the name of the parameter it blames.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/core/Errors.h"
#include "presentation/ui_kit/InLineSprite.h"
#include "shell/services/localization/LocalizationService.h"
#include "shell/services/localization/WebLinks.h"

namespace corvalla::shell::services::localization {
namespace {

using economy::staff::StaffType;
using presentation::tutorials::TutorialType;
using presentation::ui_kit::InLineSprite;
using world::AreaType;
using world::dining_room::TableType;
using L = LocalizationService;

// The parameter named by the out-of-range error of call, or a failure when it does not throw one.
std::string ThrownParamName(const std::function<void()>& call, std::string* message = nullptr) {
    // An exception of another type is not caught here and fails the running test, so the wrong
    // kind of error cannot pass as a match.
    try {
        call();
    } catch (const platform::core::ArgumentOutOfRangeError& e) {
        if (message != nullptr) {
            *message = e.what();
        }
        return e.ParamName();
    }
    // This marker differs from the names the tests expect, so a call that returns normally shows
    // up as a mismatch.
    return "<no error>";
}

TEST(LocalizationTextsTest, Names) {
    const std::pair<AreaType, const char*> areas[] = {
        {AreaType::Dining, "Dining Area"},
        {AreaType::Cleaning, "Cleaning Area"},
        {AreaType::Kitchen, "Kitchen"},
        {AreaType::Parking, "Parking"},
        {AreaType::Lobby, "Lobby"},
        {AreaType::Power, "Generator Room"},
        {AreaType::Office, "Office"},
        {AreaType::Bathroom, "Restroom"},
        {AreaType::MilkshakeBar, "Milkshake Bar"},
    };
    for (const auto& [area, name] : areas) {
        EXPECT_EQ(L::AreaName(area), name);
    }
    EXPECT_EQ(L::StaffName(StaffType::Waiter), "Waiter");
    EXPECT_EQ(L::StaffName(StaffType::Host), "Host");
    EXPECT_EQ(L::DiningTableName(TableType::Big), "Big Table");
    EXPECT_EQ(L::TableFlavourText(TableType::Small), "A nice spot to enjoy a meal.");
    EXPECT_EQ(L::AreaFlavourText(AreaType::Bathroom),
              "Can't run a restaurant without them, and your customers appreciate good facilities.");
    EXPECT_EQ(L::AreaComponentDescription(AreaType::Power, "Big Generator"),
              "Upgrade the Big Generator to increase your restaurants total power capacity.");
}

TEST(LocalizationTextsTest, ComponentNames) {
    // An id without a name of its own does not throw: it falls back to "Component: " and the
    // number, as with Dining 9 or Power 0. Office and Parking give this fallback for the ids tried
    // here, while MilkshakeBar is rejected with an error in the next test.
    const std::tuple<AreaType, int, const char*> cases[] = {
        {AreaType::Dining, 1, "Table"},
        {AreaType::Dining, 3, "Seat"},
        {AreaType::Dining, 8, "Drink Cooler"},
        {AreaType::Cleaning, 2, "Vacuum"},
        {AreaType::Kitchen, 2, "Chopping Station"},
        {AreaType::Kitchen, 8, "Herb Garden"},
        {AreaType::Lobby, 5, "Phone"},
        {AreaType::Lobby, 7, "TV"},
        {AreaType::Power, 1, "Big Generator"},
        {AreaType::Power, 4, "Small Generator"},
        {AreaType::Bathroom, 5, "Sink"},
        {AreaType::Bathroom, 9, "Hand Dryer"},
        {AreaType::Office, 1, "Component: 1"},
        {AreaType::Parking, 2, "Component: 2"},
        {AreaType::Dining, 9, "Component: 9"},
        {AreaType::Power, 0, "Component: 0"},
    };
    for (const auto& [area, id, name] : cases) {
        EXPECT_EQ(L::ComponentName(area, id), name) << static_cast<int>(area) << "/" << id;
    }
}

TEST(LocalizationTextsTest, UnknownValuesThrowNamingTheParameter) {
    const auto outside = [](int value) { return static_cast<AreaType>(value); };
    // Each entry pairs a call with the parameter name its error must carry. That name depends on
    // the method: a rejected area is reported as areaType by the flavour and description methods
    // but as areaId by ComponentName.
    const std::pair<std::function<void()>, const char*> cases[] = {
        {[&] { L::AreaName(outside(0)); }, ""},
        {[&] { L::AreaName(outside(10)); }, ""},
        {[] { L::StaffName(static_cast<StaffType>(0)); }, "staffType"},
        {[] { L::DiningTableName(static_cast<TableType>(2)); }, "type"},
        {[] { L::TableFlavourText(static_cast<TableType>(-1)); }, "tableType"},
        {[] { L::AreaFlavourText(AreaType::Dining); }, "areaType"},
        {[] { L::AreaFlavourText(AreaType::Office); }, "areaType"},
        {[] { L::AreaComponentDescription(AreaType::Parking, "x"); }, "areaType"},
        {[] { L::AreaComponentDescription(AreaType::Office, "x"); }, "areaType"},
        {[] { L::AreaComponentDescription(AreaType::MilkshakeBar, "x"); }, "areaType"},
        {[] { L::ComponentName(AreaType::MilkshakeBar, 1); }, "areaId"},
        {[&] { L::ComponentName(outside(0), 1); }, "areaId"},
        {[] { L::FiredStaffByArea(AreaType::Power, 1); }, "areaType"},
        {[] {
             L::NotificationText({AreaType::Bathroom, 1}, false);
         },
         "areaType"},
        {[] { L::TutorialDialogText(static_cast<TutorialType>(1), 0); }, "tutorialType"},
        {[] { L::StartGameTutorialText(-1); }, "dialogTextId"},
    };
    for (const auto& [call, paramName] : cases) {
        EXPECT_EQ(ThrownParamName(call), paramName);
    }
    std::string message;
    // Tutorial ids run from 0 to 22, so 23 is the first one past the end, and -1, tried above,
    // lies just before the start. The tutorial type is valid here, so the error has to name the id
    // instead.
    EXPECT_EQ(ThrownParamName([] { L::TutorialDialogText(TutorialType::StartGameTutorial, 23); }, &message),
              "dialogTextId");
    EXPECT_NE(message.find("No DialogText found for 23"), std::string::npos) << message;
}

TEST(LocalizationTextsTest, StaffMessages) {
    EXPECT_EQ(
        L::FiredStaffNotification(),
        "<nobr>You were unable to pay some salaries.</nobr>\n<nobr>The affected staff have to quit:</nobr>");
    EXPECT_EQ(L::FiredStaffByArea(AreaType::Kitchen, 2), "<nobr>Chef x2</nobr>");
    EXPECT_EQ(L::AllSalariesPayed(), "All staff members were payed correctly while you were gone.");
    EXPECT_EQ(L::NotAllSalariesPayed(),
              "Not all salaries could be paid.\nThe following staff members have left:");
}

TEST(LocalizationTextsTest, TutorialDialogue) {
    EXPECT_EQ(L::TutorialDialogText(TutorialType::StartGameTutorial, 0),
              "Are you ready to build a global empire of successful restaurants?");
    // The text mixes the curly apostrophe of "Let’s" with the straight one of "Here's". The
    // comparison is exact, so both characters must match those in the service.
    EXPECT_EQ(L::StartGameTutorialText(4),
              "Let’s <color=#4A86E8>hire</color> a <color=#4A86E8>chef</color> for the "
              "<color=#4A86E8>kitchen</color>, fast!\nHere's some <color=#20C944>cash</color> to cover it!");
    EXPECT_EQ(L::StartGameTutorialText(8),
              "If you <color=#E83B3B>can’t pay</color> their <color=#E83B3B>salaries</color>, "
              "<color=#E83B3B>they’ll quit</color> - that’s bad for business!");
    EXPECT_EQ(L::StartGameTutorialText(16), std::string(InLineSprite::AttentionRound) +
                                                " Uh oh, we don’t have enough power for this upgrade...");
    EXPECT_EQ(L::StartGameTutorialText(22), "Now let’s cook some tasty burgers and earn some sweet cash!");
    for (int id = 0; id <= 22; ++id) {
        const std::string line = L::StartGameTutorialText(id);
        EXPECT_FALSE(line.empty()) << id;
        EXPECT_EQ(line.find('%'), std::string::npos) << id;
    }
}

TEST(LocalizationTextsTest, BuildValueTexts) {
    const std::string content = L::GdprPanelContent();
    // The expected text is built with LinkTag and the WebLinks values themselves, so this checks
    // the sentence and which link goes where, not the tag markup or the addresses.
    EXPECT_EQ(content, "By choosing Accept, you agree to our " +
                           L::LinkTag("Privacy Policy", WebLinks::PrivacyPolicy) + " and " +
                           L::LinkTag("Terms of Use", WebLinks::TermsAndConditions));
    EXPECT_EQ(L::SupportEmailSubject(), "Feedback");
    EXPECT_EQ(L::SupportEmailStub(), "What do you think about Corvalla? Please send us your feedback.\n");
    // Searching backwards from position 0 can match at the start alone, which makes this a prefix
    // test; the id after the prefix is left open.
    EXPECT_EQ(L::GooglePlayStoreUrl().rfind("market://details?id=", 0), 0u);
}

}  // namespace
}  // namespace corvalla::shell::services::localization
