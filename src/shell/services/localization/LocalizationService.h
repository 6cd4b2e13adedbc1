#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "economy/staff/StaffType.h"
#include "platform/time/TimeSpan.h"
#include "presentation/tutorials/TutorialType.h"
#include "world/AreaType.h"
#include "world/dining_room/TableType.h"

namespace corvalla::shell::services::localization {

// Every text the player sees: fixed English texts and display names, and formatters that turn
// amounts, times, power, customers and percentages into rich text with inline icons and colours.
//
// Numbers and clock times follow the current culture (platform::text::Culture::Current()): its
// decimal and group separators and its AM/PM designators; the words stay English. All functions
// are pure. A name or text asked for a value it has none for throws ArgumentOutOfRangeError
// naming the parameter; the formatters accept any number.
struct LocalizationService {
    using AreaType = world::AreaType;
    using StaffType = economy::staff::StaffType;
    using TableType = world::dining_room::TableType;
    using TutorialType = presentation::tutorials::TutorialType;
    using TimeSpan = platform::time::TimeSpan;

    // ---- Rich-text tags ----

    // A tappable link: <link="url"><color=blue><u>text</color></u></link>.
    static std::string LinkTag(std::string_view text, std::string_view url);
    static std::string WrapNoBreak(std::string_view text);

    // ---- Cash ----

    // Rounded to a whole number, grouped ("N0"): 1,234,568.
    static std::string CashAmount(double amount);
    // At most two decimals, no grouping ("0.##"): 2.35, 2.5, 2.
    static std::string CashAmountWithDecimals(double amount);
    static std::string CashAmountWithIcon(double amount, bool useDecimals);
    // Green "+" or red "-" with the absolute amount, whatever the amount's own sign.
    static std::string CashAmountPositive(double amount);
    static std::string CashAmountNegative(double amount);
    static std::string AmountEarned(double amount);
    static std::string AmountSpent(double amount);
    static std::string AmountProfits(double amount);
    static std::string AmountLosses(double amount);
    static std::string AmountAddedBonus(double amount);
    static std::string DailySalaryCashAmount(double cashAmount);
    static std::string TotalDailySalariesCashAmount(double cashAmount);
    static std::string CashBoostFactor(double factor);
    // The area's cost icon, the sign, the amount and the area's name. Throws for an area without
    // a cost icon.
    static std::string NotificationText(const std::pair<AreaType, double>& cashChangeByArea, bool isNegative);

    // ---- Times and durations ----

    // The clock icon, a blank and the time of day on a 12-hour clock: "01:05 PM".
    static std::string Clock(TimeSpan time);
    static std::string Clock(double seconds);
    static std::string TimeWithIcon(TimeSpan timeSpan);
    static std::string OpensAtTime(TimeSpan timeSpan);
    static std::string ClosesAtTime(TimeSpan timeSpan);
    // Hours (0-23, whole days are not shown) and two-digit minutes: "1h 05m".
    static std::string Duration(TimeSpan time);
    static std::string Duration(double seconds);
    static std::string DurationWithSecondsWithIcon(TimeSpan time);
    static std::string DurationWithSecondsWithIcon(double seconds);
    // Only the parts above zero: "1h ", "1m 5s"; empty below one second.
    static std::string DurationWithOptionals(TimeSpan time);
    static std::string DurationWithOptionals(double seconds);
    static std::string DurationWithOptionalsWithIcon(double seconds);
    static std::string TimeInSecondsWithIcon(double seconds);
    static std::string IdleTime(double seconds);
    static std::string MaxIdleTime(double seconds);
    static std::string AdBoostDescription(double factor, double seconds);
    static std::string MaxDurationInHours(double seconds);
    static std::string SuffixSecond();

    // ---- Power, counts, levels and percentages ----

    static std::string PowerWithIcon(int power);
    static std::string PlusPowerWithIcon(int power);
    static std::string PowerOutOfMaxConsumption(double powerConsumption, double maxPowerConsumption);
    static std::string PowerWithLabelAndNextLevel(int currentPower, int nextLevelPower);
    static std::string NeedsPowerAmount(int power);
    static std::string CustomersWithIcon(int customers);
    static std::string AttendsToCustomers(int customers);
    static std::string TablesPerDay(double tables);
    static std::string CarsOutOfSlots(int cars, int maxSlots);
    // percentage is a fraction: 0.25 gives 25.00%.
    static std::string UpgradePercentage(double percentage);
    static std::string LevelWithLabel(int level);
    static std::string UpgradeLevelWithIcon(int level);
    static std::string XOutOfY(int x, int y);
    static std::string ProfitsTimes(int factor);
    static std::string ProfitsTimesCheckmark(int factor);
    static std::string WatchAd();
    // The area's main statistic and, in green, the gain of its next upgrade. Only areas with a
    // statistic (Dining, Cleaning, Kitchen, Lobby, Power, Bathroom) are accepted.
    static std::string AreaMainStat(AreaType areaType, double value, double upgradeValue);

    // ---- Names and descriptions ----

    static std::string AreaName(AreaType areaType);
    static std::string StaffName(StaffType staffType);
    static std::string DiningTableName(TableType type);
    static std::string TableFlavourText(TableType tableType);
    static std::string AreaFlavourText(AreaType areaType);
    static std::string AreaComponentDescription(AreaType areaType, std::string_view componentName);
    // The component's name within its area; "Component: {id}" for an id the area does not name.
    static std::string ComponentName(AreaType areaId, int componentId);

    // ---- Fixed labels and messages ----

    static std::string MaxLevel();
    static std::string Unlock();
    static std::string Build();
    // The label of a room the build panel lists but nobody can buy yet.
    static std::string ComingSoon();
    // The build panel's title.
    static std::string BuildPanelTitle();
    // The area management panel's tabs and the staff tab's buttons.
    static std::string UpgradesTabTitle();
    static std::string StaffTabTitle();
    static std::string Hire();
    static std::string Fire();
    static std::string SkipToMorning();
    static std::string SkipToMorningPrompt();
    static std::string SkipToMorningHeadline();
    static std::string HelloAgain();
    static std::string WhileYouWereAway();
    static std::string LetsGo();
    static std::string AllSalariesPayed();
    static std::string NotAllSalariesPayed();
    static std::string FiredStaffNotification();
    static std::string FiredStaffByArea(AreaType areaType, int amount);
    static std::string On();
    static std::string Off();
    static std::string NoThanks();
    static std::string Unavailable();
    static std::string NotEnoughPower();
    static std::string NotEnoughCash();
    static std::string AlreadyMaxLevel();

    // ---- Settings, rate-us and feedback panels ----

    static std::string SettingsPanelTitle();
    static std::string SoundSetting();
    static std::string PrivacyPolicy();
    static std::string TermsAndConditions();
    static std::string Imprint();
    static std::string RateUsPanelTitle();
    static std::string RateUsQuestion();
    static std::string FeedbackPanelTitle();
    static std::string FeedbackQuestion();
    static std::string Yes();
    static std::string No();

    // ---- Tutorial dialogue ----

    static std::string TutorialDialogText(TutorialType tutorialType, int dialogTextId);
    // The start-game tutorial's line of that id, its colour markers turned into colour tags.
    static std::string StartGameTutorialText(int dialogTextId);

    // ---- Texts with values of the build ----

    static std::string GdprPanelContent();
    static std::string SupportEmailAddress();
    static std::string SupportEmailSubject();
    static std::string SupportEmailStub();
    static std::string GooglePlayStoreUrl();
};

}  // namespace corvalla::shell::services::localization
