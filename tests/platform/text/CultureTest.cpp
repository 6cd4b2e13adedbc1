/*
 * Checks how a Culture is chosen from a locale name or from the environment, and how ScopedCulture
 * changes the current one for a while. Names go through FromLocaleName, which settles on a
 * supported culture even for unknown input. The environment tests use a fixture whose Set controls
 * the three locale variables together.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "platform/text/Culture.h"
#include "platform/text/ScopedCulture.h"

namespace corvalla::platform::text {
namespace {

TEST(CultureTest, FromLocaleNameMatchesExactlyThenByLanguage) {
    // Encoding and modifier suffixes, letter case and the choice of "_" or "-" do not matter.
    // "de_AT" has no exact match and falls back to its language, giving de-DE; "en_AU" gives
    // en-US, not en-GB. Unknown, empty, "C" and "POSIX" names end at en-US.
    const std::pair<const char*, const char*> cases[] = {
        {"de_DE.UTF-8", "de-DE"},
        {"de_AT.UTF-8@euro", "de-DE"},
        {"de", "de-DE"},
        {"FR_fr", "fr-FR"},
        {"en_GB.UTF-8", "en-GB"},
        {"en_AU", "en-US"},
        {"pt_PT", "pt-BR"},
        {"C.UTF-8", "en-US"},
        {"POSIX", "en-US"},
        {"xx_YY", "en-US"},
        {"", "en-US"},
        {"es-ES", "es-ES"},
    };
    for (const auto& [locale, expected] : cases) {
        EXPECT_EQ(Culture::FromLocaleName(locale).name, expected) << locale;
    }
}

TEST(CultureTest, SeparatorsAndDesignatorsOfTheMainCultures) {
    const Culture& american = Culture::FromLocaleName("en-US");
    EXPECT_EQ(american.decimalSeparator, ".");
    EXPECT_EQ(american.groupSeparator, ",");
    EXPECT_EQ(american.amDesignator, "AM");
    EXPECT_EQ(american.pmDesignator, "PM");
    const Culture& german = Culture::FromLocaleName("de-DE");
    EXPECT_EQ(german.decimalSeparator, ",");
    EXPECT_EQ(german.groupSeparator, ".");
    // German has no AM or PM text, which goes with its 24-hour pattern.
    EXPECT_EQ(german.amDesignator, "");
    EXPECT_EQ(german.shortTimePattern, "HH:mm");
    // Compares addresses: the default is the very object that the lookup returns for en-US, not an
    // equal copy.
    EXPECT_EQ(&Culture::Default(), &american);
}

// Sets the locale variables for one test and puts the previous values back.
class LocaleEnvironment : public ::testing::Test {
protected:
    void TearDown() override {
        for (std::size_t i = 0; i < std::size(kVariables); ++i) {
            if (saved_[i]) {
                setenv(kVariables[i], saved_[i]->c_str(), 1);
            } else {
                unsetenv(kVariables[i]);
            }
        }
    }

    void Set(const char* lcAll, const char* lcMessages, const char* lang) {
        const char* values[] = {lcAll, lcMessages, lang};
        for (std::size_t i = 0; i < std::size(kVariables); ++i) {
            if (const char* previous = std::getenv(kVariables[i]); previous != nullptr && !saved_[i]) {
                saved_[i] = previous;
            }
            // Null removes the variable, while "" sets it to an empty text; the test below needs
            // both.
            if (values[i] != nullptr) {
                setenv(kVariables[i], values[i], 1);
            } else {
                unsetenv(kVariables[i]);
            }
        }
    }

private:
    // Set pairs these names with its arguments by index, so the two orders must match.
    static constexpr const char* kVariables[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
    std::optional<std::string> saved_[3];
};

TEST_F(LocaleEnvironment, FirstNonEmptyVariableWins) {
    Set(nullptr, nullptr, nullptr);
    EXPECT_EQ(Culture::FromEnvironment().name, "en-US");
    Set(nullptr, nullptr, "fr_FR.UTF-8");
    EXPECT_EQ(Culture::FromEnvironment().name, "fr-FR");
    // The empty LC_ALL is skipped, so LC_MESSAGES decides; once LC_ALL has a value in the next
    // step, it beats the other two.
    Set("", "de_DE.UTF-8", "fr_FR.UTF-8");
    EXPECT_EQ(Culture::FromEnvironment().name, "de-DE");
    Set("nl_NL.UTF-8", "de_DE.UTF-8", "fr_FR.UTF-8");
    EXPECT_EQ(Culture::FromEnvironment().name, "nl-NL");
}

TEST(CultureTest, ScopedCultureSetsAndRestoresTheCurrentCulture) {
    const std::string before = Culture::Current()->name;
    {
        const ScopedCulture german(Culture::FromLocaleName("de-DE"));
        EXPECT_EQ(Culture::Current()->name, "de-DE");
        // Works on a copy, so the changed separator does not reach the shared invariant culture.
        Culture custom = Culture::Invariant();
        custom.decimalSeparator.assign(1, '\'');  // not = "'" (g++ 12 -O3 -Wrestrict)
        const ScopedCulture inner(custom);
        EXPECT_EQ(Culture::Current()->decimalSeparator, "'");
    }
    // Leaving the block ends the scopes in reverse order, inner first and then german, which
    // brings back the culture from before both.
    EXPECT_EQ(Culture::Current()->name, before);
}

}  // namespace
}  // namespace corvalla::platform::text
