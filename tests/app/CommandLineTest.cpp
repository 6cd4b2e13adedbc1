/*
 * Pins down what the command line parser accepts and what it says when it refuses. Parse takes the
 * arguments without a program name and yields either a filled options value or an error text, so
 * each check looks at one side of that result. Refusals are compared by fragment, which leaves the
 * wording around the quoted parts free to change. The usage text is checked apart from parsing,
 * against option names together with their placeholders.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/CommandLine.h"

namespace corvalla::app {
namespace {

using Action = CommandLineOptions::Action;
using ::testing::HasSubstr;

TEST(CommandLineTest, ReadsEveryOptionInBothSpellings) {
    // Both spellings are mixed in one call: --time-scale=2.5 carries its value after the equals
    // sign, while --data-dir takes the next element. A parser that forgot to skip a consumed value
    // would meet "/tmp/c" as an argument of its own and refuse the whole list.
    auto result = CommandLine::Parse(std::vector<std::string>{"--headless", "--data-dir", "/tmp/c",
                                                              "--time-scale=2.5", "--quit-after", "2",
                                                              "--screenshot=last.png", "--frames", "20000",
                                                              "--open-panel", "settings"});
    // This has to be an ASSERT, since the next line dereferences the optional. On failure the
    // parser's own reason is printed.
    ASSERT_TRUE(result.options) << result.error;
    const auto& options = *result.options;
    EXPECT_EQ(options.action, Action::Run);
    EXPECT_TRUE(options.headless);
    EXPECT_EQ(options.dataDirectory, std::filesystem::path("/tmp/c"));
    EXPECT_FLOAT_EQ(options.timeScale, 2.5f);
    EXPECT_EQ(options.quitAfterSeconds, 2.0);
    EXPECT_EQ(options.screenshotFile, std::filesystem::path("last.png"));
    EXPECT_EQ(options.frames, 20000);
    EXPECT_EQ(options.openPanel, "settings");
    EXPECT_TRUE(CommandLine::Parse(std::vector<std::string>{"--screenshot", "dir/Shot.PNG"}).options)
        << "the case of .png is free";

    // No arguments at all is valid input. Settings without a default stay unset, so a caller can
    // tell "not given" from a value, whereas the time scale starts at 1.
    auto defaults = CommandLine::Parse(std::vector<std::string>{});
    ASSERT_TRUE(defaults.options);
    EXPECT_FALSE(defaults.options->headless);
    EXPECT_FALSE(defaults.options->dataDirectory);
    EXPECT_FALSE(defaults.options->quitAfterSeconds);
    EXPECT_FALSE(defaults.options->frames);
    EXPECT_EQ(defaults.options->timeScale, 1.0f);

    EXPECT_EQ(CommandLine::Parse(std::vector<std::string>{"--help"}).options->action, Action::Help);
    EXPECT_EQ(CommandLine::Parse(std::vector<std::string>{"-h"}).options->action, Action::Help);
    EXPECT_EQ(CommandLine::Parse(std::vector<std::string>{"--version"}).options->action, Action::Version);
}

TEST(CommandLineTest, RefusesBadArgumentsWithAReason) {
    // "--data-dir" has no value and "--data-dir=" has an empty one, and the two get different
    // messages. A number must use up its whole text, so "2x" fails, and "nan" and "inf" are
    // refused although common float parsers read them. The frame count with twenty nines does not
    // fit 64 bits and has to be reported, not wrapped. "--screenshot=.png" has the ending but no
    // name before it.
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases{
        {{"--fullscreen"}, "unknown argument \"--fullscreen\""},
        {{"headless"}, "unknown argument"},
        {{"--data-dir"}, "--data-dir needs a value"},
        {{"--data-dir="}, "--data-dir needs a directory"},
        {{"--time-scale", "fast"}, "--time-scale needs a number"},
        {{"--time-scale", "-1"}, "--time-scale needs a number"},
        {{"--time-scale", "nan"}, "--time-scale needs a number"},
        {{"--time-scale", "2x"}, "--time-scale needs a number"},
        {{"--quit-after", "-3"}, "--quit-after needs a number of seconds"},
        {{"--quit-after", "inf"}, "--quit-after needs a number of seconds"},
        {{"--screenshot"}, "--screenshot needs a value"},
        {{"--frames", "0"}, "--frames needs a whole number of frames (1 or more), not \"0\""},
        {{"--frames", "-5"}, "--frames needs a whole number"},
        {{"--frames", "2.5"}, "--frames needs a whole number"},
        {{"--frames", "1e3"}, "--frames needs a whole number"},
        {{"--frames", "99999999999999999999"}, "--frames needs a whole number"},
        {{"--frames="}, "--frames needs a whole number"},
        {{"--screenshot", "shot.jpg"}, "its name must end in .png, not \"shot.jpg\""},
        {{"--screenshot", "shot"}, "its name must end in .png"},
        {{"--screenshot=.png"}, "its name must end in .png"},
        {{"--open-panel", "shop"}, "--open-panel knows the panel"},
    };
    for (const auto& [arguments, reason] : cases) {
        auto result = CommandLine::Parse(arguments);
        // The first argument labels the failing case, so a case with an empty argument list cannot
        // be added here.
        EXPECT_FALSE(result.options) << arguments.front();
        EXPECT_THAT(result.error, HasSubstr(reason)) << arguments.front();
    }
}

TEST(CommandLineTest, TheUsageListsEveryOption) {
    const std::string usage = CommandLine::Usage("corvalla");
    for (const char* option : {"--headless", "--data-dir DIR", "--time-scale X", "--quit-after SECONDS",
                               "--frames N", "--screenshot FILE", "--version", "--help"}) {
        EXPECT_THAT(usage, HasSubstr(option));
    }
}

}  // namespace
}  // namespace corvalla::app
