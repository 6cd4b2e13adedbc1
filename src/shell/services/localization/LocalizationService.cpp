// The formatters of LocalizationService; the names and fixed texts are in LocalizationTexts.cpp.
#include "shell/services/localization/LocalizationService.h"

#include <cmath>
#include <limits>

#include "economy/staff/AreaTypeExtensions.h"
#include "foundation/extensions/DoubleExtensions.h"
#include "foundation/extensions/StringExtensions.h"
#include "foundation/formatting/NumberFormatter.h"
#include "platform/core/Errors.h"
#include "platform/text/DateTimeFormat.h"
#include "platform/text/Format.h"
#include "platform/text/NumberFormat.h"
#include "platform/time/DateTime.h"
#include "presentation/ui_kit/InLineSprite.h"

namespace corvalla::shell::services::localization {

namespace {

namespace text = platform::text;
using foundation::extensions::StringExtensions;
using platform::time::TimeSpan;
using presentation::ui_kit::InLineSprite;

// The same two values as ColorTagParser uses for "%CSH%" and "%ATN%"; a change of one palette has
// to be made in both places to keep them alike.
constexpr std::string_view Green = "#20C944";
constexpr std::string_view Red = "#E83B3B";

std::string Colorize(std::string_view value, std::string_view color) {
    return StringExtensions::Colorize(value, color);
}

// Joins two string views, which have no + of their own; the result owns its characters, so the
// arguments may be temporaries.
std::string Concat(std::string_view a, std::string_view b) {
    std::string result(a);
    result.append(b);
    return result;
}

// Toward zero, kept inside the range of int (NaN gives 0), so no value is undefined behaviour.
int TruncateToInt(double value) {
    // NaN is tested first because its comparisons with both limits are false, and it would reach
    // the cast below, which is undefined for it.
    if (std::isnan(value)) {
        return 0;
    }
    const double truncated = std::trunc(value);
    // The limits are compared as doubles, before the cast, so infinities and huge values are
    // caught too: 1e12 gives the largest int, while 3.9 gives 3 and -3.9 gives -3.
    if (truncated <= static_cast<double>(std::numeric_limits<int>::min())) {
        return std::numeric_limits<int>::min();
    }
    if (truncated >= static_cast<double>(std::numeric_limits<int>::max())) {
        return std::numeric_limits<int>::max();
    }
    return static_cast<int>(truncated);
}

}  // namespace

// ---- Rich-text tags ----

std::string LocalizationService::LinkTag(std::string_view text, std::string_view url) {
    std::string tag = "<link=\"";
    tag.append(url).append("\"><color=blue><u>").append(text).append("</color></u></link>");
    return tag;
}

std::string LocalizationService::WrapNoBreak(std::string_view text) {
    std::string result = "<nobr>";
    result.append(text).append("</nobr>");
    return result;
}

// ---- Cash ----

std::string LocalizationService::CashAmount(double amount) {
    return text::FormatNumber(amount, "N0");
}

std::string LocalizationService::CashAmountWithDecimals(double amount) {
    return text::Format("{0:0.##}", amount);
}

std::string LocalizationService::CashAmountWithIcon(double amount, bool useDecimals) {
    // The two forms differ in more than decimals: 1234.56 is "1234.56" with them and "1,235"
    // without, as only the whole-number form groups its digits.
    return Concat(InLineSprite::Cash, useDecimals ? CashAmountWithDecimals(amount) : CashAmount(amount));
}

std::string LocalizationService::CashAmountPositive(double amount) {
    // The absolute value keeps a negative amount from showing two signs: -1250 gives the cash icon
    // and "+1,250". Icon and sign are both inside the green.
    return Colorize(Concat(Concat(InLineSprite::Cash, "+"), CashAmount(std::abs(amount))), Green);
}

std::string LocalizationService::CashAmountNegative(double amount) {
    // A loss may be passed as 300 or as -300; both read "-300".
    return Colorize(Concat(Concat(InLineSprite::Cash, "-"), CashAmount(std::abs(amount))), Red);
}

std::string LocalizationService::AmountEarned(double amount) {
    // The word stays outside the colour, here and in AmountSpent; profits, losses and the bonus
    // colour theirs as well.
    return CashAmountPositive(amount) + " Earned";
}

std::string LocalizationService::AmountSpent(double amount) {
    return CashAmountNegative(amount) + " Spent";
}

std::string LocalizationService::AmountProfits(double amount) {
    // CashAmountPositive closes its own colour after the amount, so the outer Colorize is what
    // makes the word green. The tags are nested, both of the same colour.
    return Colorize(CashAmountPositive(amount) + " Profits", Green);
}

std::string LocalizationService::AmountLosses(double amount) {
    return Colorize(CashAmountNegative(amount) + " Losses", Red);
}

std::string LocalizationService::AmountAddedBonus(double amount) {
    return Colorize(CashAmountPositive(amount) + " Added Bonus!", Green);
}

std::string LocalizationService::DailySalaryCashAmount(double cashAmount) {
    return "Salary: " + CashAmountWithIcon(cashAmount, false);
}

std::string LocalizationService::TotalDailySalariesCashAmount(double cashAmount) {
    return "Total Salaries: " + CashAmountWithIcon(cashAmount, false);
}

std::string LocalizationService::CashBoostFactor(double factor) {
    // The factor is printed without a fixed number of decimals: 2 gives "x2" behind the icon.
    return text::Format("{0}x{1}", InLineSprite::Cash, factor);
}

std::string LocalizationService::NotificationText(const std::pair<AreaType, double>& cashChangeByArea,
                                                  bool isNegative) {
    const auto& [area, amount] = cashChangeByArea;
    std::string result(economy::staff::AreaTypeExtensions::ToCostsInlineSprite(area));
    // The sign comes from isNegative alone and stands before the cash icon, not behind it as in
    // CashAmountPositive. CashAmountWithIcon keeps a minus of the amount's own, so the amount has
    // to be passed as a magnitude.
    result.append(isNegative ? "-" : "+")
        .append(CashAmountWithIcon(amount, false))
        .append(" ")
        .append(AreaName(area));
    return result;
}

// ---- Times and durations ----

std::string LocalizationService::Clock(TimeSpan time) {
    // The time is added to today's date only to get a value the clock format accepts; the date is
    // not printed. Times of a day or more therefore wrap: 13 hours give "01:00 PM" and 25 hours
    // "01:00 AM".
    const auto timeOfDay = platform::time::DateTime::Today() + time;
    return Concat(Concat(InLineSprite::Clock, " "), text::FormatDateTime(timeOfDay, "hh:mm tt"));
}

std::string LocalizationService::Clock(double seconds) {
    // Seconds count from midnight, so 46,800 is 01:00 PM.
    return Clock(TimeSpan::FromSeconds(seconds));
}

std::string LocalizationService::TimeWithIcon(TimeSpan timeSpan) {
    return Concat(InLineSprite::Clock, Clock(timeSpan));
}

std::string LocalizationService::OpensAtTime(TimeSpan timeSpan) {
    // Only the time is coloured, together with the clock icon that Clock puts before it; the label
    // keeps the surrounding text's colour.
    return Concat(InLineSprite::Sun, "Open: ") + Colorize(Clock(timeSpan), Green);
}

std::string LocalizationService::ClosesAtTime(TimeSpan timeSpan) {
    return Concat(InLineSprite::Moon, "Closed: ") + Colorize(Clock(timeSpan), Red);
}

std::string LocalizationService::Duration(TimeSpan time) {
    // Hours and minutes are the parts of the span, not totals: 93,900 seconds, which is 26 hours
    // and 5 minutes, read "2h 05m". Seconds are dropped, not rounded.
    return text::Format("{0}{1}h {2:D2}m", InLineSprite::Clock, time.Hours(), time.Minutes());
}

std::string LocalizationService::Duration(double seconds) {
    return Duration(TimeSpan::FromSeconds(seconds));
}

std::string LocalizationService::DurationWithSecondsWithIcon(TimeSpan time) {
    // Minutes and seconds are padded to two digits, so the text keeps its shape while counting:
    // 3,725 seconds give "1h 02m 05s".
    return text::Format("{0}{1}h {2:D2}m {3:D2}s", InLineSprite::Clock, time.Hours(), time.Minutes(),
                        time.Seconds());
}

std::string LocalizationService::DurationWithSecondsWithIcon(double seconds) {
    return DurationWithSecondsWithIcon(TimeSpan::FromSeconds(seconds));
}

std::string LocalizationService::DurationWithOptionals(TimeSpan time) {
    std::string result;
    // The tests are for more than zero, so zero parts are left out and negative spans give an
    // empty text: 3,605 seconds give "1h 5s". The hour and minute pieces bring their own blank,
    // which stays at the end when no seconds follow.
    if (time.Hours() > 0) {
        result += text::Format("{0}h ", time.Hours());
    }
    if (time.Minutes() > 0) {
        result += text::Format("{0}m ", time.Minutes());
    }
    if (time.Seconds() > 0) {
        result += text::Format("{0}s", time.Seconds());
    }
    return result;
}

std::string LocalizationService::DurationWithOptionals(double seconds) {
    return DurationWithOptionals(TimeSpan::FromSeconds(seconds));
}

std::string LocalizationService::DurationWithOptionalsWithIcon(double seconds) {
    // Below one second only the icon and the blank remain.
    return Concat(Concat(InLineSprite::Clock, " "), DurationWithOptionals(seconds));
}

std::string LocalizationService::TimeInSecondsWithIcon(double seconds) {
    // The number is not split into minutes: 90 reads "90s", where DurationWithOptionals gives "1m
    // 30s".
    return text::Format("{0}{1}s", InLineSprite::Clock, seconds);
}

std::string LocalizationService::IdleTime(double seconds) {
    // Duration starts with the clock icon, so the icon stands between the label and the time.
    return "Idle time: " + Duration(seconds);
}

std::string LocalizationService::MaxIdleTime(double seconds) {
    return "Max idle time reached: " + Duration(seconds);
}

std::string LocalizationService::AdBoostDescription(double factor, double seconds) {
    // Minutes() is the part within the hour, so the duration is expected to be shorter than one
    // hour: 1,800 seconds give "30m".
    return text::Format("Earn {0} for {1}m by watching a video.", CashBoostFactor(factor),
                        TimeSpan::FromSeconds(seconds).Minutes());
}

std::string LocalizationService::MaxDurationInHours(double seconds) {
    // Whole hours only: 9,000 seconds, two and a half hours, give "Max 2h". Hours() is the part
    // within the day, so the text suits limits below 24 hours.
    return text::Format("Max {0}h", TimeSpan::FromSeconds(seconds).Hours());
}

std::string LocalizationService::SuffixSecond() {
    return "s";
}

// ---- Power, counts, levels and percentages ----

std::string LocalizationService::PowerWithIcon(int power) {
    return text::Format("{0}{1}", InLineSprite::Power, power);
}

std::string LocalizationService::PlusPowerWithIcon(int power) {
    // The plus is fixed text and does not depend on the sign of power.
    return text::Format("{0}+{1}", InLineSprite::Power, power);
}

std::string LocalizationService::PowerOutOfMaxConsumption(double powerConsumption,
                                                          double maxPowerConsumption) {
    // Fractions are shown as they are: 12.5 of 20 reads "12.5/20".
    return text::Format("{0}{1}/{2}", InLineSprite::Power, powerConsumption, maxPowerConsumption);
}

std::string LocalizationService::PowerWithLabelAndNextLevel(int currentPower, int nextLevelPower) {
    // The second value is printed behind a plus, so it has to be the increase and not the total
    // after the upgrade: 12 and 3 read "12+3", with "+3" in red.
    return PowerWithIcon(currentPower) + Colorize(text::Format("+{0}", nextLevelPower), Red);
}

std::string LocalizationService::NeedsPowerAmount(int power) {
    return text::Format("Needs: {0}{1}", InLineSprite::Power, power);
}

std::string LocalizationService::CustomersWithIcon(int customers) {
    return text::Format("{0}{1}", InLineSprite::Customer, customers);
}

std::string LocalizationService::AttendsToCustomers(int customers) {
    return text::Format("Attends to: {0}{1}", InLineSprite::Customer, customers);
}

std::string LocalizationService::TablesPerDay(double tables) {
    // "N" without a digit count gives two decimals, so 12 tables read "12.00/Day".
    return text::Format("{0}{1:N}/Day", InLineSprite::Table, tables);
}

std::string LocalizationService::CarsOutOfSlots(int cars, int maxSlots) {
    return text::Format("{0}{1}/{2}", InLineSprite::Car, cars, maxSlots);
}

std::string LocalizationService::UpgradePercentage(double percentage) {
    // AsPercentage does the scaling, so callers must not multiply by 100 themselves.
    return text::Format("{0}{1:N}%", InLineSprite::Upgrade,
                        foundation::extensions::DoubleExtensions::AsPercentage(percentage));
}

std::string LocalizationService::LevelWithLabel(int level) {
    return text::Format("Level {0}", level);
}

std::string LocalizationService::UpgradeLevelWithIcon(int level) {
    return text::Format("{0}Level {1}", InLineSprite::Upgrade, level);
}

std::string LocalizationService::XOutOfY(int x, int y) {
    return text::Format("{0}/{1}", x, y);
}

std::string LocalizationService::ProfitsTimes(int factor) {
    return text::Format("Profits x{0}", factor);
}

std::string LocalizationService::ProfitsTimesCheckmark(int factor) {
    // The check mark is turned into a std::string because a string cannot be joined with a view by
    // +.
    return ProfitsTimes(factor) + " " + std::string(InLineSprite::Check);
}

std::string LocalizationService::WatchAd() {
    return Concat(InLineSprite::AdBoost, " Watch");
}

// The unit of both numbers depends on the area: cash, a fraction or power. Each case formats its
// own unit, so a new area with a statistic needs a case here.
std::string LocalizationService::AreaMainStat(AreaType areaType, double value, double upgradeValue) {
    switch (areaType) {
        case AreaType::Dining:
        case AreaType::Kitchen:
        case AreaType::Bathroom:
            // The value is cut to two decimals while the gain is printed in full: 12.5 and 0.5
            // give "12.5" and a green "+0.5".
            return CashAmountWithIcon(value, true) + Colorize(text::Format("+{0}", upgradeValue), Green);
        case AreaType::Cleaning:
        case AreaType::Lobby:
            // Both numbers are fractions: 0.5 and 0.25 give "50%" and a green "+25". The gain
            // carries no percent sign.
            return text::Format("{0}{1}%", InLineSprite::Clock, value * 100.0) +
                   Colorize(text::Format("+{0}", upgradeValue * 100.0), Green);
        case AreaType::Power: {
            // Appended rather than "+" + text: g++ 12 at -O3 sees an overlap in the latter that is not there.
            std::string upgrade = "+";
            // The gain is shortened from the double itself, while the current value below is first
            // cut to an int: 120.9 shows as 120.
            upgrade += foundation::formatting::NumberFormatter::MinifyFormat(upgradeValue);
            return PlusPowerWithIcon(TruncateToInt(value)) + Colorize(upgrade, Green);
        }
        default:
            // Areas without a statistic, such as Parking and Office, end here instead of showing
            // an empty text.
            throw platform::core::ArgumentOutOfRangeWithValue("areaType", static_cast<int>(areaType));
    }
}

}  // namespace corvalla::shell::services::localization
