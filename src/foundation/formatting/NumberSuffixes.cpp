/*
 * Builds the suffix table on the first call of Suffixes() and returns the same constant array from
 * then on. Four fixed entries and three blocks of 26 letter pairs fill it exactly: 4 + 3 * 26 =
 * 82.
 */
#include "foundation/formatting/NumberSuffixes.h"

#include <string_view>

namespace corvalla::foundation::formatting {
namespace {

std::array<std::string, NumberSuffixes::KMaxNumber> BuildSuffixes() {
    std::array<std::string, NumberSuffixes::KMaxNumber> suffixes{"K", "M", "B", "T"};
    constexpr std::string_view kAlphabet = "abcdefghijklmnopqrstuvwxyz";
    constexpr std::string_view kFirstLetters = "abc";
    for (std::size_t block = 0; block < kFirstLetters.size(); ++block) {
        for (std::size_t i = 0; i < kAlphabet.size(); ++i) {
            // Block 1 with letter 2 lands at 4 + 1 * 26 + 2 = 32 and gives "bc". The braces make a
            // string of two characters; parentheses would mean a repeat count and a character.
            suffixes[NumberSuffixes::KTraditionalSuffixCount + block * NumberSuffixes::KLettersInAlphabet +
                     i] = std::string{kFirstLetters[block], kAlphabet[i]};
        }
    }
    return suffixes;
}

}  // namespace

const std::array<std::string, NumberSuffixes::KMaxNumber>& NumberSuffixes::Suffixes() {
    static const std::array<std::string, KMaxNumber> suffixes = BuildSuffixes();
    return suffixes;
}

}  // namespace corvalla::foundation::formatting
