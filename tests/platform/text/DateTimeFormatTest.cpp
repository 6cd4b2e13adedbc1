/*
 * Runs fixed date values through FormatDateTime and compares each result with the text expected
 * for en-US and de-DE. One table serves both cultures, so a row shows what the culture changes,
 * such as the date separator and the AM/PM mark, and what it leaves alone, such as the month names
 * and the ISO forms.
 */
#include <gtest/gtest.h>

#include "platform/text/Culture.h"
#include "platform/text/DateTimeFormat.h"

namespace corvalla::platform::text {
namespace {

using time::DateTime;
using time::DateTimeKind;

TEST(DateTimeFormatTest, PatternsInEnglishAndGerman) {
    struct Case {
        DateTime value;
        const char* format;
        const char* american;
        const char* german;
    };
    const DateTime afternoon(2024, 3, 5, 13, 5, 9, 120, DateTimeKind::Utc);
    const DateTime midnight(2024, 3, 5, 0, 30, 0, DateTimeKind::Utc);
    // A lone letter is a standard format, but inside a longer pattern it is a custom one: "t"
    // gives the whole short time, while the t in "h:mm t" gives one letter of the mark. German
    // yields an empty mark, so the space before it remains. "%d" forces the custom reading of a
    // single letter.
    const Case cases[] = {
        {afternoon, "hh:mm tt", "01:05 PM", "01:05 "},
        {midnight, "hh:mm tt", "12:30 AM", "12:30 "},
        {DateTime(2024, 3, 5, 12, 0, 0), "h:mm t", "12:00 P", "12:00 "},
        {afternoon, "t", "1:05 PM", "13:05"},
        {afternoon, "yyyy-MM-dd HH:mm:ss.fff", "2024-03-05 13:05:09.120", "2024-03-05 13:05:09.120"},
        {afternoon, "HH:mm:ss.FFF", "13:05:09.12", "13:05:09.12"},
        {midnight, "HH:mm:ss.FFF", "00:30:00", "00:30:00"},
        {afternoon, "dddd, MMMM d", "Tuesday, March 5", "Tuesday, March 5"},
        {afternoon, "ddd d MMM yy", "Tue 5 Mar 24", "Tue 5 Mar 24"},
        {afternoon, "dd/MM/yyyy", "05/03/2024", "05.03.2024"},
        {afternoon, "'Day' d \\a\\t H", "Day 5 at 13", "Day 5 at 13"},
        {afternoon, "%d", "5", "5"},
        {afternoon, "K zzz", "Z +00:00", "Z +00:00"},
        {afternoon, "O", "2024-03-05T13:05:09.1200000Z", "2024-03-05T13:05:09.1200000Z"},
        {afternoon, "s", "2024-03-05T13:05:09", "2024-03-05T13:05:09"},
        {afternoon, "u", "2024-03-05 13:05:09Z", "2024-03-05 13:05:09Z"},
        {afternoon, "", "2024-03-05T13:05:09.12Z", "2024-03-05T13:05:09.12Z"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatDateTime(c.value, c.format, Culture::FromLocaleName("en-US")), c.american)
            << c.format;
        EXPECT_EQ(FormatDateTime(c.value, c.format, Culture::FromLocaleName("de-DE")), c.german) << c.format;
    }
}

}  // namespace
}  // namespace corvalla::platform::text
