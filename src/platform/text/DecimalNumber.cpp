/*
 * Converts numbers to decimal digits with a scale and rounds them in that form. The three
 * factories and Round finish through TrimTrailingZeros, which keeps one representation per value
 * and a zero without sign. The scale counts from the front of the digits, so trimming at the end
 * leaves it alone.
 */
#include "platform/text/DecimalNumber.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace corvalla::platform::text {
namespace {

void TrimTrailingZeros(DecimalNumber& number) {
    const auto last = number.digits.find_last_not_of('0');
    // With nothing but zeros the whole text goes, and the value becomes the plain zero below.
    number.digits.erase(last == std::string::npos ? 0 : last + 1);
    if (number.digits.empty()) {
        number.negative = false;
        number.scale = 0;
    }
}

}  // namespace

DecimalNumber DecimalNumber::FromDouble(double value, int significantDigits) {
    DecimalNumber number;
    if (!std::isfinite(value) || value == 0.0) {
        return number;
    }
    significantDigits = std::clamp(significantDigits, 1, 17);
    // "%.*e" rounds the exact binary value correctly: "d.ddddde+XX".
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%.*e", significantDigits - 1, std::fabs(value));
    const char* exponent = std::strchr(buffer, 'e');
    number.negative = value < 0;
    for (const char* c = buffer; c != exponent; ++c) {
        if (*c != '.') {
            number.digits += *c;
        }
    }
    // The printed form has one digit before the point and this one has none, hence the 1: 123.45
    // prints as 1.2345e+02 and gets scale 3.
    number.scale = std::atoi(exponent + 1) + 1;
    TrimTrailingZeros(number);
    return number;
}

DecimalNumber DecimalNumber::FromUnsigned(std::uint64_t value) {
    DecimalNumber number;
    char buffer[24];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    number.digits.assign(buffer, end);
    // Taken before the zeros are trimmed: 1200 becomes "12" with scale 4.
    number.scale = static_cast<int>(number.digits.size());
    TrimTrailingZeros(number);
    return number;
}

DecimalNumber DecimalNumber::FromInteger(std::int64_t value) {
    // The magnitude as unsigned, so INT64_MIN has one too.
    const std::uint64_t magnitude =
        value < 0 ? static_cast<std::uint64_t>(-(value + 1)) + 1 : static_cast<std::uint64_t>(value);
    DecimalNumber number = FromUnsigned(magnitude);
    number.negative = value < 0;
    return number;
}

char DecimalNumber::DigitAt(int index) const {
    // Negative indexes give '0' as well, not just those past the end.
    return index >= 0 && index < static_cast<int>(digits.size()) ? digits[static_cast<std::size_t>(index)]
                                                                 : '0';
}

void DecimalNumber::Round(int digitCount) {
    const int held = static_cast<int>(digits.size());
    if (digitCount >= held) {
        return;
    }
    // The cut lies more than one place before the first digit, so even a 9 there rounds to zero:
    // 0.0006 to two decimals has a count of -1.
    if (digitCount < 0) {
        digits.clear();
    } else if (digits[static_cast<std::size_t>(digitCount)] >= '5') {
        int keep = digitCount;
        // A carry runs back over nines, which become zeros and are dropped: 1.996 to two decimals
        // keeps "1" and raises it to "2".
        while (keep > 0 && digits[static_cast<std::size_t>(keep - 1)] == '9') {
            --keep;
        }
        if (keep > 0) {
            digits.resize(static_cast<std::size_t>(keep));
            ++digits.back();
        } else {
            // The carry passed the first digit, so the value gains a place: 9.996 becomes "1" with
            // scale 2, which is 10. A count of 0 also ends here: 0.006 to two decimals gives 0.01.
            digits.assign(1, '1');  // not = "1": g++ 12 at -O3 misreports -Wrestrict there
            ++scale;
        }
    } else {
        digits.resize(static_cast<std::size_t>(digitCount));
    }
    TrimTrailingZeros(*this);
}

}  // namespace corvalla::platform::text
