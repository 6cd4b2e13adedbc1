/*
 * Checks that colour tags are removed for plain output and turned into 24-bit ANSI sequences for a
 * coloured terminal.
 */
#include <gtest/gtest.h>

#include "platform/engine/ConsoleText.h"

namespace corvalla::platform::engine {
namespace {

TEST(ConsoleTextTest, ColourTagsBecomePlainTextOrAnsiColours) {
    struct Case {
        const char* text;
        const char* plain;
        const char* ansi;
    };
    // The alpha digits are dropped, so #ff0000ff gives 255;0;0. An unclosed colour is reset at the
    // end of the text, while named colours, stray closing tags and unfinished tags stay as
    // written.
    const Case cases[] = {
        {"no tags", "no tags", "no tags"},
        {"<color=#ff0000ff>Error</color> in x", "Error in x", "\x1b[38;2;255;0;0mError\x1b[0m in x"},
        {"<color=#00FF00>ok", "ok", "\x1b[38;2;0;255;0mok\x1b[0m"},
        {"<color=red>named</color>", "<color=red>named</color>", "<color=red>named</color>"},
        {"stray </color> stays", "stray </color> stays", "stray </color> stays"},
        {"<color=#12345", "<color=#12345", "<color=#12345"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ConsoleText::FromRichText(c.text, false), c.plain) << c.text;
        EXPECT_EQ(ConsoleText::FromRichText(c.text, true), c.ansi) << c.text;
    }
}

}  // namespace
}  // namespace corvalla::platform::engine
