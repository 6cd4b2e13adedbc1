/*
 * Keeps a date and time as a count of ticks since 0001-01-01 plus a kind (UTC, local or
 * unspecified), and derives everything else from that count. Constructors and factories check
 * their input and produce ticks; the getters run the calendar calculation again on each call.
 * Additions go through AddTicks, except months, which need the calendar and rebuild the date.
 * Conversions between kinds ask LocalTimeZone for the offset, and the Unix and text forms build on
 * them. Parsing moves a cursor through ISO text, reports a mismatch by returning false, and ends
 * in an empty optional.
 */
#include "platform/time/DateTime.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <exception>

#include "platform/core/Errors.h"
#include "platform/time/LocalTimeZone.h"

namespace corvalla::platform::time {
namespace {

// Leap days make the cycles uneven: 1,461 days in 4 years, 36,524 in 100 because the century's
// leap day is dropped, and 146,097 in 400 because the fourth century keeps its own.
constexpr int kDaysPerYear = 365;
constexpr int kDaysPer4Years = kDaysPerYear * 4 + 1;
constexpr int kDaysPer100Years = kDaysPer4Years * 25 - 1;
constexpr int kDaysPer400Years = kDaysPer100Years * 4 + 1;

// Entry m - 1 is the number of days before month m. The thirteenth entry is the whole year, which
// lets DaysInMonth subtract neighbours for December and ends the month search in ToCalendarDate.
constexpr std::array<int, 13> kDaysToMonth365 = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
constexpr std::array<int, 13> kDaysToMonth366 = {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366};

constexpr const char* kUnrepresentable =
    "Year, Month, and Day parameters describe an un-representable DateTime.";
constexpr const char* kAddOutOfRange =
    "The added or subtracted value results in an un-representable DateTime.";

const std::array<int, 13>& DaysToMonth(int year) {
    return DateTime::IsLeapYear(year) ? kDaysToMonth366 : kDaysToMonth365;
}

// The year and month are tested before DaysInMonth is called, so a bad month or year is reported
// with this message and not by that function's own exception.
std::int64_t DateToTicks(int year, int month, int day) {
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 ||
        day > DateTime::DaysInMonth(year, month)) {
        throw core::ArgumentOutOfRangeError("day", kUnrepresentable);
    }
    const std::int64_t y = year - 1;
    // Counts the days of the complete years before this one, with their leap days, then those of
    // this year. For 2000-03-01: 1999 * 365 + 499 - 19 + 4 = 730,119, plus 60 days of January and
    // February gives 730,179.
    const std::int64_t days = y * 365 + y / 4 - y / 100 + y / 400 + DaysToMonth(year)[month - 1] + day - 1;
    return days * TimeSpan::TicksPerDay;
}

// The result is always less than one day, so adding it to a valid date cannot pass the end of year
// 9999. Second 60 is rejected.
std::int64_t TimeToTicks(int hour, int minute, int second, int millisecond) {
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) {
        throw core::ArgumentOutOfRangeError("hour",
                                            "Hour, Minute, and Second parameters describe an "
                                            "un-representable DateTime.");
    }
    if (millisecond < 0 || millisecond > 999) {
        throw core::ArgumentOutOfRangeError("millisecond");
    }
    return hour * TimeSpan::TicksPerHour + minute * TimeSpan::TicksPerMinute +
           second * TimeSpan::TicksPerSecond + millisecond * TimeSpan::TicksPerMillisecond;
}

struct CalendarDate {
    int year;
    int month;
    int day;
    int dayOfYear;  // 1-based
};

// Peels off 400-, 100-, 4- and 1-year cycles, leaving the zero-based day of the year in n. The two
// caps matter on the last day of a long cycle: 2000-12-31 leaves 146,096 days, which divides into
// 4 centuries and must count as 3, and later 1,460 days, which divides into 4 years and must also
// count as 3. What remains is day 365, the 366th of the year 2000.
CalendarDate ToCalendarDate(std::int64_t ticks) {
    int n = static_cast<int>(ticks / TimeSpan::TicksPerDay);
    const int y400 = n / kDaysPer400Years;
    n -= y400 * kDaysPer400Years;
    const int y100 = std::min(n / kDaysPer100Years, 3);  // the last day of a 400-year cycle
    n -= y100 * kDaysPer100Years;
    const int y4 = n / kDaysPer4Years;
    n -= y4 * kDaysPer4Years;
    const int y1 = std::min(n / kDaysPerYear, 3);  // the last day of a leap year
    n -= y1 * kDaysPerYear;
    const int year = y400 * 400 + y100 * 100 + y4 * 4 + y1 + 1;
    const auto& daysToMonth = DaysToMonth(year);
    int month = 1;
    while (n >= daysToMonth[month]) {
        ++month;
    }
    return {year, month, n - daysToMonth[month - 1] + 1, n + 1};
}

// Integer division in C++ drops the fraction towards zero, which would put moments just before
// 1970 into second 0; this gives -1 for -1 tick. It expects a positive divisor.
std::int64_t FloorDivide(std::int64_t value, std::int64_t divisor) {
    const std::int64_t quotient = value / divisor;
    return (value % divisor != 0 && value < 0) ? quotient - 1 : quotient;
}

// Lets a zone conversion near year 1 or 9999 stop at the limit instead of throwing from the
// constructor.
std::int64_t ClampTicks(std::int64_t ticks) {
    return std::clamp(ticks, DateTime::MinTicks, DateTime::MaxTicks);
}

std::string FormatOffset(TimeSpan offset) {
    const std::int64_t totalMinutes = offset.Ticks() / TimeSpan::TicksPerMinute;
    // The sign comes from the total, not from the hours, so an offset of minus 30 minutes is
    // written "-00:30". Seconds within an offset are dropped.
    const std::int64_t magnitude = std::abs(totalMinutes);
    return fmt::format("{}{:02}:{:02}", totalMinutes < 0 ? '-' : '+', magnitude / 60, magnitude % 60);
}

// The offset is looked up for this very moment, so local values in summer and winter can get
// different suffixes. An unspecified value gets none, which ParseIso reads back as unspecified.
std::string KindSuffix(const DateTime& value) {
    switch (value.Kind()) {
        case DateTimeKind::Utc:
            return "Z";
        case DateTimeKind::Local:
            return FormatOffset(LocalTimeZone::UtcOffsetAtLocal(value.Ticks()));
        case DateTimeKind::Unspecified:
            break;
    }
    return "";
}

std::string FormatDateAndSeconds(const DateTime& value) {
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", value.Year(), value.Month(), value.Day(),
                       value.Hour(), value.Minute(), value.Second());
}

}  // namespace

// The arithmetic and conversions build their results through this check. The calendar constructors
// set the ticks directly and rely on DateToTicks and TimeToTicks to reject bad parts.
DateTime::DateTime(std::int64_t ticks, DateTimeKind kind) : ticks_(ticks), kind_(kind) {
    if (ticks < MinTicks || ticks > MaxTicks) {
        throw core::ArgumentOutOfRangeError("ticks",
                                            "Ticks must be between DateTime.MinValue.Ticks and "
                                            "DateTime.MaxValue.Ticks.");
    }
}

DateTime::DateTime(int year, int month, int day, DateTimeKind kind)
    : ticks_(DateToTicks(year, month, day)), kind_(kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind)
    : DateTime(year, month, day, hour, minute, second, 0, kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
                   DateTimeKind kind)
    : ticks_(DateToTicks(year, month, day) + TimeToTicks(hour, minute, second, millisecond)), kind_(kind) {}

DateTime DateTime::UtcNow() {
    return FromTimePoint(std::chrono::system_clock::now());
}

DateTime DateTime::Now() {
    return UtcNow().ToLocalTime();
}

DateTime DateTime::Today() {
    return Now().Date();
}

DateTime DateTime::FromTimePoint(std::chrono::system_clock::time_point timePoint) {
    // Rounds down to a whole tick, also before 1970, where plain truncation would move the moment
    // forward.
    const auto sinceEpoch = std::chrono::floor<TimeSpan::ChronoDuration>(timePoint.time_since_epoch());
    return DateTime(UnixEpochTicks + sinceEpoch.count(), DateTimeKind::Utc);
}

DateTime DateTime::FromUnixSeconds(std::int64_t seconds) {
    // The limits are compared before the multiplication, so a huge input throws here instead of
    // overflowing. The upper limit is the last whole second that fits.
    constexpr std::int64_t kMin = -UnixEpochTicks / TimeSpan::TicksPerSecond;
    constexpr std::int64_t kMax = (MaxTicks - UnixEpochTicks) / TimeSpan::TicksPerSecond;
    if (seconds < kMin || seconds > kMax) {
        throw core::ArgumentOutOfRangeError("seconds");
    }
    return DateTime(UnixEpochTicks + seconds * TimeSpan::TicksPerSecond, DateTimeKind::Utc);
}

DateTime DateTime::FromUnixMilliseconds(std::int64_t milliseconds) {
    constexpr std::int64_t kMin = -UnixEpochTicks / TimeSpan::TicksPerMillisecond;
    constexpr std::int64_t kMax = (MaxTicks - UnixEpochTicks) / TimeSpan::TicksPerMillisecond;
    if (milliseconds < kMin || milliseconds > kMax) {
        throw core::ArgumentOutOfRangeError("milliseconds");
    }
    return DateTime(UnixEpochTicks + milliseconds * TimeSpan::TicksPerMillisecond, DateTimeKind::Utc);
}

// Clamps instead of failing, so year 1 becomes the earliest moment the clock can hold. The limits
// are rounded inwards to whole ticks, and the clamp comes before the cast to the clock's finer
// unit, which could otherwise overflow.
std::chrono::system_clock::time_point DateTime::ToTimePoint() const {
    using Clock = std::chrono::system_clock;
    const TimeSpan::ChronoDuration sinceEpoch(ToUniversalTime().ticks_ - UnixEpochTicks);
    // The system clock counts nanoseconds in 64 bits: about 1678 to 2262.
    const auto lowest =
        std::chrono::ceil<TimeSpan::ChronoDuration>(Clock::time_point::min().time_since_epoch());
    const auto highest =
        std::chrono::floor<TimeSpan::ChronoDuration>(Clock::time_point::max().time_since_epoch());
    return Clock::time_point(
        std::chrono::duration_cast<Clock::duration>(std::clamp(sinceEpoch, lowest, highest)));
}

// A value of unspecified kind is treated as local time here, because ToUniversalTime shifts
// everything that is not UTC.
std::int64_t DateTime::ToUnixSeconds() const {
    return FloorDivide(ToUniversalTime().ticks_ - UnixEpochTicks, TimeSpan::TicksPerSecond);
}

std::int64_t DateTime::ToUnixMilliseconds() const {
    return FloorDivide(ToUniversalTime().ticks_ - UnixEpochTicks, TimeSpan::TicksPerMillisecond);
}

int DateTime::Year() const {
    return ToCalendarDate(ticks_).year;
}
int DateTime::Month() const {
    return ToCalendarDate(ticks_).month;
}
int DateTime::Day() const {
    return ToCalendarDate(ticks_).day;
}
int DateTime::DayOfYear() const {
    return ToCalendarDate(ticks_).dayOfYear;
}

// Day 0 gives 1, so the enumeration must number Monday 1 and Sunday 0. For 2000-01-01, (730,119 +
// 1) % 7 is 6, a Saturday.
time::DayOfWeek DateTime::DayOfWeek() const {
    // 0001-01-01 was a Monday.
    return static_cast<time::DayOfWeek>((ticks_ / TimeSpan::TicksPerDay + 1) % 7);
}

DateTime DateTime::Date() const {
    return DateTime(ticks_ - ticks_ % TimeSpan::TicksPerDay, kind_);
}

// Throws for a year outside 1 to 9999, and DaysToMonth and DaysInMonth pass that exception on to
// their callers.
bool DateTime::IsLeapYear(int year) {
    if (year < 1 || year > 9999) {
        throw core::ArgumentOutOfRangeError("year", "Year must be between 1 and 9999.");
    }
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

int DateTime::DaysInMonth(int year, int month) {
    if (month < 1 || month > 12) {
        throw core::ArgumentOutOfRangeError("month", "Month must be between one and twelve.");
    }
    const auto& daysToMonth = DaysToMonth(year);
    return daysToMonth[month] - daysToMonth[month - 1];
}

DateTime DateTime::AddTicks(std::int64_t ticks) const {
    std::int64_t result = 0;
    // The sum is checked for 64-bit overflow as well as for the calendar range, since a wrapped
    // result could look like a valid date.
    if (__builtin_add_overflow(ticks_, ticks, &result) || result < MinTicks || result > MaxTicks) {
        throw core::ArgumentOutOfRangeError("value", kAddOutOfRange);
    }
    return DateTime(result, kind_);
}

// Amounts are rounded to whole milliseconds, halves away from zero: 1.5 adds 2 and 0.4 adds
// nothing. The seconds, minutes, hours and days versions share this rounding; use AddTicks for
// finer steps.
DateTime DateTime::AddMilliseconds(double milliseconds) const {
    const double rounded = std::round(milliseconds);
    constexpr double kLimit = static_cast<double>(MaxTicks / TimeSpan::TicksPerMillisecond);
    // Written as a negated comparison so that NaN, which compares false with everything, is
    // rejected too. The limit also keeps the cast and the multiplication below within 64 bits.
    if (!(std::abs(rounded) <= kLimit)) {
        throw core::ArgumentOutOfRangeError("value", kAddOutOfRange);
    }
    return AddTicks(static_cast<std::int64_t>(rounded) * TimeSpan::TicksPerMillisecond);
}

DateTime DateTime::AddSeconds(double seconds) const {
    return AddMilliseconds(seconds * 1'000.0);
}
DateTime DateTime::AddMinutes(double minutes) const {
    return AddMilliseconds(minutes * 60'000.0);
}
DateTime DateTime::AddHours(double hours) const {
    return AddMilliseconds(hours * 3'600'000.0);
}
// A day is always 24 hours of ticks here; changes of the local offset are not considered.
DateTime DateTime::AddDays(double days) const {
    return AddMilliseconds(days * 86'400'000.0);
}

DateTime DateTime::AddMonths(int months) const {
    if (months < -120'000 || months > 120'000) {
        throw core::ArgumentOutOfRangeError("months", "Months value must be between +/-120000.");
    }
    const CalendarDate date = ToCalendarDate(ticks_);
    // Counts months from year 0, so carrying into other years is plain division: January 2024 plus
    // 1 is 24,289, which is year 2024 with remainder 1, February. Minus 1 gives 24,287, December
    // 2023.
    const int zeroBasedMonth = date.year * 12 + (date.month - 1) + months;
    const int year = static_cast<int>(FloorDivide(zeroBasedMonth, 12));
    const int month = static_cast<int>(zeroBasedMonth - static_cast<std::int64_t>(year) * 12) + 1;
    if (year < 1 || year > 9999) {
        throw core::ArgumentOutOfRangeError("months", kAddOutOfRange);
    }
    // The day is cut to the length of the target month, so 2024-01-31 plus one month is
    // 2024-02-29. The time of day is added back unchanged, and going one month back does not
    // restore the 31st.
    const int day = std::min(date.day, DaysInMonth(year, month));
    return DateTime(DateToTicks(year, month, day) + ticks_ % TimeSpan::TicksPerDay, kind_);
}

// An unspecified value is taken as local time here but as UTC in ToLocalTime, so both functions
// shift it. Set the kind first when the meaning is known.
DateTime DateTime::ToUniversalTime() const {
    if (kind_ == DateTimeKind::Utc) {
        return *this;
    }
    const TimeSpan offset = LocalTimeZone::UtcOffsetAtLocal(ticks_);
    return DateTime(ClampTicks(ticks_ - offset.Ticks()), DateTimeKind::Utc);
}

DateTime DateTime::ToLocalTime() const {
    if (kind_ == DateTimeKind::Local) {
        return *this;
    }
    const TimeSpan offset = LocalTimeZone::UtcOffsetAtUtc(ticks_);
    return DateTime(ClampTicks(ticks_ + offset.Ticks()), DateTimeKind::Local);
}

// Always writes seven fraction digits, so no tick is lost and values of one kind have a steady
// layout.
std::string DateTime::ToRoundTripString() const {
    return fmt::format("{}.{:07}{}", FormatDateAndSeconds(*this), ticks_ % TimeSpan::TicksPerSecond,
                       KindSuffix(*this));
}

std::string DateTime::ToIsoString() const {
    std::string fraction;
    // A zero fraction is left out together with its point. Otherwise at least one digit is not
    // zero, so trimming stops there: 5,000,000 ticks become ".5".
    if (const std::int64_t fractionTicks = ticks_ % TimeSpan::TicksPerSecond; fractionTicks != 0) {
        fraction = fmt::format(".{:07}", fractionTicks);
        fraction.erase(fraction.find_last_not_of('0') + 1);
    }
    return FormatDateAndSeconds(*this) + fraction + KindSuffix(*this);
}

namespace {

// A cursor over the text being parsed; every read reports whether it matched.
class IsoReader {
public:
    explicit IsoReader(std::string_view text) : text_(text) {}

    bool AtEnd() const { return position_ == text_.size(); }
    // The zero character at the end matches no digit or separator sought here, so the readers need
    // no end check of their own.
    char Peek() const { return AtEnd() ? '\0' : text_[position_]; }

    bool Accept(char expected) {
        if (Peek() != expected) {
            return false;
        }
        ++position_;
        return true;
    }

    bool IsDigit() const { return Peek() >= '0' && Peek() <= '9'; }

    // Exactly `count` digits.
    bool Number(int count, int& value) {
        value = 0;
        for (int i = 0; i < count; ++i) {
            if (!IsDigit()) {
                return false;
            }
            value = value * 10 + (text_[position_++] - '0');
        }
        return true;
    }

    // One or more digits after the decimal point, as ticks (seven digits kept).
    bool Fraction(std::int64_t& ticks) {
        if (!IsDigit()) {
            return false;
        }
        ticks = 0;
        std::int64_t scale = TimeSpan::TicksPerSecond;
        while (IsDigit()) {
            // The first digit is worth a tenth of a second: ".25" gives 2,000,000 + 500,000 ticks.
            // After seven digits the scale is 0, so further digits are consumed but add nothing;
            // the value is cut, not rounded.
            scale /= 10;
            ticks += (text_[position_++] - '0') * scale;
        }
        return true;
    }

private:
    std::string_view text_;
    std::size_t position_ = 0;
};

std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// The order of the tests matters: DaysInMonth throws for a bad month or year, so both are checked
// before it. Four digits keep the year at 9999 or less.
bool ReadDate(IsoReader& reader, int& year, int& month, int& day) {
    return reader.Number(4, year) && reader.Accept('-') && reader.Number(2, month) && reader.Accept('-') &&
           reader.Number(2, day) && year >= 1 && month >= 1 && month <= 12 && day >= 1 &&
           day <= DateTime::DaysInMonth(year, month);
}

// "HH:mm[:ss[.fraction]]" as ticks since midnight.
bool ReadTime(IsoReader& reader, std::int64_t& ticks) {
    int hour = 0;
    int minute = 0;
    int second = 0;
    std::int64_t fraction = 0;
    if (!reader.Number(2, hour) || !reader.Accept(':') || !reader.Number(2, minute)) {
        return false;
    }
    if (reader.Accept(':')) {
        if (!reader.Number(2, second)) {
            return false;
        }
        // Once a point or comma has been accepted, at least one digit must follow, so "12:30:05."
        // is refused.
        if ((reader.Accept('.') || reader.Accept(',')) && !reader.Fraction(fraction)) {
            return false;
        }
    }
    if (hour > 23 || minute > 59 || second > 59) {
        return false;
    }
    ticks = hour * TimeSpan::TicksPerHour + minute * TimeSpan::TicksPerMinute +
            second * TimeSpan::TicksPerSecond + fraction;
    return true;
}

// "+hh:mm", "+hhmm" or "+hh" (or with '-') as a signed offset in ticks.
bool ReadOffset(IsoReader& reader, std::int64_t& offsetTicks) {
    // The sign is noted before Accept moves past it.
    const bool negative = reader.Peek() == '-';
    if (!reader.Accept('+') && !reader.Accept('-')) {
        return false;
    }
    int hours = 0;
    int minutes = 0;
    if (!reader.Number(2, hours)) {
        return false;
    }
    if (reader.Accept(':')) {
        if (!reader.Number(2, minutes)) {
            return false;
        }
    } else if (reader.IsDigit() && !reader.Number(2, minutes)) {
        return false;
    }
    if (hours > 14 || minutes > 59) {
        return false;
    }
    // The sign applies to hours and minutes together, so "-03:30" is minus 210 minutes.
    offsetTicks = (hours * TimeSpan::TicksPerHour + minutes * TimeSpan::TicksPerMinute) * (negative ? -1 : 1);
    return true;
}

// The zone part decides the kind: none gives unspecified, "Z" gives UTC, and an offset gives local
// time. The time is optional, and nothing may follow the last part except the white space already
// trimmed.
std::optional<DateTime> ParseIso(std::string_view text) {
    IsoReader reader(Trim(text));
    int year = 0;
    int month = 0;
    int day = 0;
    if (!ReadDate(reader, year, month, day)) {
        return std::nullopt;
    }
    std::int64_t ticks = DateTime(year, month, day).Ticks();
    if (reader.Accept('T') || reader.Accept('t') || reader.Accept(' ')) {
        std::int64_t timeTicks = 0;
        if (!ReadTime(reader, timeTicks)) {
            return std::nullopt;
        }
        ticks += timeTicks;
    }
    if (reader.AtEnd()) {
        return DateTime(ticks, DateTimeKind::Unspecified);
    }
    if (reader.Accept('Z') || reader.Accept('z')) {
        return reader.AtEnd() ? std::optional(DateTime(ticks, DateTimeKind::Utc)) : std::nullopt;
    }
    std::int64_t offsetTicks = 0;
    if (!ReadOffset(reader, offsetTicks) || !reader.AtEnd()) {
        return std::nullopt;
    }
    // The offset is how far the written time is ahead of UTC, so it is subtracted: 00:30 on
    // 2024-01-01 at +02:00 is 22:30 UTC the day before. Near the ends of the calendar this can
    // leave the range, which counts as a failed parse.
    const std::int64_t utcTicks = ticks - offsetTicks;
    if (utcTicks < DateTime::MinTicks || utcTicks > DateTime::MaxTicks) {
        return std::nullopt;
    }
    // Only the moment survives; the offset that was written is replaced by the local one.
    return DateTime(utcTicks, DateTimeKind::Utc).ToLocalTime();
}

}  // namespace

std::optional<DateTime> DateTime::TryParse(std::string_view text) noexcept {
    // The function is noexcept, so an exception that escaped would end the program. Those derived
    // from std::exception, including range errors, become an empty result.
    try {
        return ParseIso(text);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace corvalla::platform::time
