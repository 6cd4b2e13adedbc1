#pragma once

#include <array>
#include <string>

namespace corvalla::foundation::formatting {

// The short suffixes of large amounts: K, M, B, T, then aa ... az, ba ... bz, ca ... cz.
// Entry k stands for the factor 10^(3 * (k + 1)): K is 10^3, aa 10^15, cz 10^246.
struct NumberSuffixes {
    static constexpr int KMaxNumber = 82;
    static constexpr int KTraditionalSuffixCount = 4;
    static constexpr int KLettersInAlphabet = 26;
    static constexpr int KSuffixDelimiter = 3;  // digits per suffix step

    static const std::array<std::string, KMaxNumber>& Suffixes();
};

}  // namespace corvalla::foundation::formatting
