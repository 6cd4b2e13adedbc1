/*
 * Pins the exact text that LocalizationService and ColorTagParser produce, including sprites,
 * colour tags and trailing spaces. Most tests list cases made of a callable and two expected
 * strings, and a shared helper runs them under en-US and then de-DE. The words stay English in
 * both; what differs is number separators and the AM/PM mark. Areas without a main stat and the
 * rich text tags are checked outside that helper.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Errors.h"
#include "platform/text/Culture.h"
#include "platform/text/ScopedCulture.h"
#include "presentation/ui_kit/InLineSprite.h"
#include "shell/services/localization/ColorTagParser.h"
#include "shell/services/localization/LocalizationService.h"

namespace corvalla::shell::services::localization {
namespace {

using platform::text::Culture;
using platform::text::ScopedCulture;
using platform::time::TimeSpan;
using presentation::ui_kit::InLineSprite;
using world::AreaType;
using L = LocalizationService;

// Copied into std::string so that the expected texts below can be joined with +.
const std::string Cash(InLineSprite::Cash);
const std::string ClockIcon(InLineSprite::Clock);
const std::string Power(InLineSprite::Power);

// The colour is written out here rather than taken from the code under test, so a changed colour
// fails the tests.
std::string Green(const std::string& text) {
    return "<color=#20C944>" + text + "</color>";
}
std::string Red(const std::string& text) {
    return "<color=#E83B3B>" + text + "</color>";
}

// One formatter call with its expected text per culture. The call is wrapped in a function because
// it must run after the culture has been switched; a string computed while the list is built would
// be formatted under whatever culture was active then.
struct Case {
    const char* name;
    std::function<std::string()> format;
    std::string enUS;
    std::string deDE;
};

// Runs the whole list once per culture. A mismatch is reported with the case name and culture, and
// the remaining cases still run because EXPECT_EQ does not stop the test.
void ExpectInBothCultures(const std::vector<Case>& cases) {
    for (const auto& [culture, isGerman] : {std::pair{"en-US", false}, std::pair{"de-DE", true}}) {
        // Must be in place before any format call, as the formatters take no culture argument. It
        // lives for one pass of the outer loop, so each culture covers only its own run of the
        // cases.
        ScopedCulture scoped(Culture::FromLocaleName(culture));
        for (const Case& c : cases) {
            EXPECT_EQ(c.format(), isGerman ? c.deDE : c.enUS) << c.name << " in " << culture;
        }
    }
}

// Two number formats are told apart here. Plain amounts are grouped and rounded to whole numbers
// with halves going away from zero, so 1234567.5 becomes 1,234,568 and -2.5 becomes -3. Amounts
// with decimals have no grouping and at most two places, dropping trailing zeros: 2.0 gives 2, and
// 12345.678 gives 12345.68.
TEST(LocalizationFormattersTest, CashAmounts) {
    // The sign comes from the formatter, not from the argument: CashAmountPositive(-40) shows +40
    // and CashAmountNegative(4000) shows -4,000. Earned and spent colour the amount alone, while
    // profits, losses and bonus wrap the already coloured amount and its label in a second tag of
    // the same colour.
    ExpectInBothCultures({
        {"N0 rounds half away", [] { return L::CashAmount(1234567.5); }, "1,234,568", "1.234.568"},
        {"N0 negative", [] { return L::CashAmount(-2.5); }, "-3", "-3"},
        {"N0 small", [] { return L::CashAmount(999.4); }, "999", "999"},
        {"0.## one decimal", [] { return L::CashAmountWithDecimals(2.5); }, "2.5", "2,5"},
        {"0.## whole", [] { return L::CashAmountWithDecimals(2.0); }, "2", "2"},
        {"0.## rounds on 15 digits", [] { return L::CashAmountWithDecimals(2.345); }, "2.35", "2,35"},
        {"0.## no grouping", [] { return L::CashAmountWithDecimals(12345.678); }, "12345.68", "12345,68"},
        {"with icon", [] { return L::CashAmountWithIcon(1500, false); }, Cash + "1,500", Cash + "1.500"},
        {"with icon, decimals", [] { return L::CashAmountWithIcon(1.25, true); }, Cash + "1.25",
         Cash + "1,25"},
        {"positive of negative", [] { return L::CashAmountPositive(-40); }, Green(Cash + "+40"),
         Green(Cash + "+40")},
        {"positive", [] { return L::CashAmountPositive(40); }, Green(Cash + "+40"), Green(Cash + "+40")},
        {"negative", [] { return L::CashAmountNegative(4000); }, Red(Cash + "-4,000"), Red(Cash + "-4.000")},
        {"earned", [] { return L::AmountEarned(5); }, Green(Cash + "+5") + " Earned",
         Green(Cash + "+5") + " Earned"},
        {"spent", [] { return L::AmountSpent(5); }, Red(Cash + "-5") + " Spent", Red(Cash + "-5") + " Spent"},
        {"profits", [] { return L::AmountProfits(5); }, Green(Green(Cash + "+5") + " Profits"),
         Green(Green(Cash + "+5") + " Profits")},
        {"losses", [] { return L::AmountLosses(-5); }, Red(Red(Cash + "-5") + " Losses"),
         Red(Red(Cash + "-5") + " Losses")},
        {"bonus", [] { return L::AmountAddedBonus(5); }, Green(Green(Cash + "+5") + " Added Bonus!"),
         Green(Green(Cash + "+5") + " Added Bonus!")},
        {"salary", [] { return L::DailySalaryCashAmount(1200.4); }, "Salary: " + Cash + "1,200",
         "Salary: " + Cash + "1.200"},
        {"salaries", [] { return L::TotalDailySalariesCashAmount(50); }, "Total Salaries: " + Cash + "50",
         "Total Salaries: " + Cash + "50"},
        {"boost factor, general form", [] { return L::CashBoostFactor(1.5); }, Cash + "x1.5", Cash + "x1,5"},
        {"notification",
         [] {
             // In this text the minus stands before the cash sprite, whereas CashAmountNegative
             // puts it after the sprite.
             return L::NotificationText({AreaType::Kitchen, 1234}, true);
         },
         std::string(InLineSprite::KitchenCosts) + "-" + Cash + "1,234 Kitchen",
         std::string(InLineSprite::KitchenCosts) + "-" + Cash + "1.234 Kitchen"},
    });
}

// Clock texts use the 12-hour form, so 13:05 reads 01:05 PM and midnight reads 12:00 AM. The
// German culture has an empty AM/PM mark, but the space before it remains, which is why those
// expected strings end in a blank. Clock accepts a TimeSpan or seconds: 9.5 * 3600 is 34200
// seconds, or 09:30.
TEST(LocalizationFormattersTest, ClockTimesAndDurations) {
    // The cases capture this local by reference, which holds because they run before
    // ExpectInBothCultures returns.
    const TimeSpan afternoon(13, 5, 0);
    // Durations are given in seconds. Duration pads minutes to two digits, so 3900 gives 1h 05m,
    // and 90000, a day and an hour, shows 1h 00m. DurationWithOptionals leaves out parts that are
    // zero and does not pad: 65 gives 1m 5s. Its hour and minute parts carry their own trailing
    // space, so 3600 gives "1h " with a blank at the end, and anything below one second gives an
    // empty string.
    ExpectInBothCultures({
        {"clock", [&] { return L::Clock(afternoon); }, ClockIcon + " 01:05 PM", ClockIcon + " 01:05 "},
        {"clock, morning from seconds", [] { return L::Clock(9.5 * 3600); }, ClockIcon + " 09:30 AM",
         ClockIcon + " 09:30 "},
        {"clock, midnight", [] { return L::Clock(TimeSpan(0, 0, 0)); }, ClockIcon + " 12:00 AM",
         ClockIcon + " 12:00 "},
        {"time with icon", [&] { return L::TimeWithIcon(afternoon); }, ClockIcon + ClockIcon + " 01:05 PM",
         ClockIcon + ClockIcon + " 01:05 "},
        {"opens", [] { return L::OpensAtTime(TimeSpan(8, 0, 0)); },
         std::string(InLineSprite::Sun) + "Open: " + Green(ClockIcon + " 08:00 AM"),
         std::string(InLineSprite::Sun) + "Open: " + Green(ClockIcon + " 08:00 ")},
        {"closes", [] { return L::ClosesAtTime(TimeSpan(22, 30, 0)); },
         std::string(InLineSprite::Moon) + "Closed: " + Red(ClockIcon + " 10:30 PM"),
         std::string(InLineSprite::Moon) + "Closed: " + Red(ClockIcon + " 10:30 ")},
        {"duration", [] { return L::Duration(3900.0); }, ClockIcon + "1h 05m", ClockIcon + "1h 05m"},
        {"duration drops days", [] { return L::Duration(90000.0); }, ClockIcon + "1h 00m",
         ClockIcon + "1h 00m"},
        {"duration with seconds", [] { return L::DurationWithSecondsWithIcon(3723.0); },
         ClockIcon + "1h 02m 03s", ClockIcon + "1h 02m 03s"},
        {"optionals, hour", [] { return L::DurationWithOptionals(3600.0); }, "1h ", "1h "},
        {"optionals, minute and seconds", [] { return L::DurationWithOptionals(65.0); }, "1m 5s", "1m 5s"},
        {"optionals, all", [] { return L::DurationWithOptionals(3661.0); }, "1h 1m 1s", "1h 1m 1s"},
        {"optionals, zero", [] { return L::DurationWithOptionals(0.0); }, "", ""},
        {"optionals, below a second", [] { return L::DurationWithOptionals(0.4); }, "", ""},
        {"optionals with icon", [] { return L::DurationWithOptionalsWithIcon(120.0); }, ClockIcon + " 2m ",
         ClockIcon + " 2m "},
        {"seconds, general form", [] { return L::TimeInSecondsWithIcon(2.5); }, ClockIcon + "2.5s",
         ClockIcon + "2,5s"},
        {"idle time", [] { return L::IdleTime(7200.0); }, "Idle time: " + ClockIcon + "2h 00m",
         "Idle time: " + ClockIcon + "2h 00m"},
        {"max idle time", [] { return L::MaxIdleTime(7200.0); },
         "Max idle time reached: " + ClockIcon + "2h 00m", "Max idle time reached: " + ClockIcon + "2h 00m"},
        {"boost of half an hour", [] { return L::AdBoostDescription(2, 1800); },
         "Earn " + Cash + "x2 for 30m by watching a video.",
         "Earn " + Cash + "x2 for 30m by watching a video."},
        {"boost of an hour names its minutes", [] { return L::AdBoostDescription(2, 3600); },
         "Earn " + Cash + "x2 for 0m by watching a video.",
         "Earn " + Cash + "x2 for 0m by watching a video."},
        {"max hours", [] { return L::MaxDurationInHours(14400); }, "Max 4h", "Max 4h"},
    });
}

TEST(LocalizationFormattersTest, PowerCountsAndPercentages) {
    // Only the maximum consumption, tables per day and percentage cases differ between the
    // cultures; the others show that whole numbers and labels stay the same. In the next level
    // case the second argument is the increase, printed as +2, not the level's total.
    ExpectInBothCultures({
        {"power", [] { return L::PowerWithIcon(12); }, Power + "12", Power + "12"},
        {"plus power", [] { return L::PlusPowerWithIcon(3); }, Power + "+3", Power + "+3"},
        {"out of max", [] { return L::PowerOutOfMaxConsumption(10.5, 1200); }, Power + "10.5/1200",
         Power + "10,5/1200"},
        {"next level", [] { return L::PowerWithLabelAndNextLevel(4, 2); }, Power + "4" + Red("+2"),
         Power + "4" + Red("+2")},
        {"needs", [] { return L::NeedsPowerAmount(5); }, "Needs: " + Power + "5", "Needs: " + Power + "5"},
        {"customers", [] { return L::CustomersWithIcon(2); }, std::string(InLineSprite::Customer) + "2",
         std::string(InLineSprite::Customer) + "2"},
        {"attends", [] { return L::AttendsToCustomers(4); },
         "Attends to: " + std::string(InLineSprite::Customer) + "4",
         "Attends to: " + std::string(InLineSprite::Customer) + "4"},
        {"tables per day", [] { return L::TablesPerDay(1234.5); },
         std::string(InLineSprite::Table) + "1,234.50/Day",
         std::string(InLineSprite::Table) + "1.234,50/Day"},
        {"cars", [] { return L::CarsOutOfSlots(1, 3); }, std::string(InLineSprite::Car) + "1/3",
         std::string(InLineSprite::Car) + "1/3"},
        {"percentage", [] { return L::UpgradePercentage(0.256); },
         std::string(InLineSprite::Upgrade) + "25.60%", std::string(InLineSprite::Upgrade) + "25,60%"},
        {"level", [] { return L::LevelWithLabel(3); }, "Level 3", "Level 3"},
        {"level with icon", [] { return L::UpgradeLevelWithIcon(3); },
         std::string(InLineSprite::Upgrade) + "Level 3", std::string(InLineSprite::Upgrade) + "Level 3"},
        {"x of y", [] { return L::XOutOfY(2, 6); }, "2/6", "2/6"},
        {"profits", [] { return L::ProfitsTimesCheckmark(2); },
         "Profits x2 " + std::string(InLineSprite::Check), "Profits x2 " + std::string(InLineSprite::Check)},
        {"watch", [] { return L::WatchAd(); }, std::string(InLineSprite::AdBoost) + " Watch",
         std::string(InLineSprite::AdBoost) + " Watch"},
    });
}

TEST(LocalizationFormattersTest, AreaMainStat) {
    ExpectInBothCultures({
        {"dining", [] { return L::AreaMainStat(AreaType::Dining, 12.5, 0.75); },
         Cash + "12.5" + Green("+0.75"), Cash + "12,5" + Green("+0,75")},
        {"restroom", [] { return L::AreaMainStat(AreaType::Bathroom, 1000, 2); }, Cash + "1000" + Green("+2"),
         Cash + "1000" + Green("+2")},
        {"lobby as percent", [] { return L::AreaMainStat(AreaType::Lobby, 0.1, 0.05); },
         ClockIcon + "10%" + Green("+5"), ClockIcon + "10%" + Green("+5")},
        {"power truncated, gain minified", [] { return L::AreaMainStat(AreaType::Power, 120.9, 1500); },
         Power + "+120" + Green("+1.5K"), Power + "+120" + Green("+1.5K")},
    });
    // Areas without a main stat must be refused rather than given an empty text. The raw value 0
    // is tried along with three named areas.
    for (AreaType area :
         {AreaType::Parking, AreaType::Office, AreaType::MilkshakeBar, static_cast<AreaType>(0)}) {
        // Written out instead of using EXPECT_THROW because the caught error's parameter name is
        // checked too. An exception of another type is not caught here and fails the test.
        try {
            L::AreaMainStat(area, 1, 1);
            // Reached only if nothing was thrown. It records the area's number and lets the loop
            // go on to the remaining areas.
            ADD_FAILURE() << static_cast<int>(area);
        } catch (const platform::core::ArgumentOutOfRangeError& e) {
            EXPECT_EQ(e.ParamName(), "areaType");
        }
    }
}

// The parser replaces %HIL%, %ATN% and %CSH% with an opening colour tag and %C% with the closing
// one.
TEST(LocalizationFormattersTest, RichTextTags) {
    EXPECT_EQ(ColorTagParser::ColorizeFromTags("%HIL%hire%C%"), "<color=#4A86E8>hire</color>");
    // Several tagged spans in one string are each converted, and the text between them is kept.
    // The attention and cash colours are the same values that Red and Green use above.
    EXPECT_EQ(ColorTagParser::ColorizeFromTags("%ATN%a%C% %CSH%b%C% %HIL%c%C%"),
              "<color=#E83B3B>a</color> <color=#20C944>b</color> <color=#4A86E8>c</color>");
    // A lone percent sign that belongs to no tag has to pass through unchanged, so ordinary texts
    // with percentages survive the parser.
    EXPECT_EQ(ColorTagParser::ColorizeFromTags("100% plain"), "100% plain");
    EXPECT_EQ(L::LinkTag("Terms", "https://x.example/t"),
              "<link=\"https://x.example/t\"><color=blue><u>Terms</color></u></link>");
    EXPECT_EQ(L::WrapNoBreak("a b"), "<nobr>a b</nobr>");
}

}  // namespace
}  // namespace corvalla::shell::services::localization
