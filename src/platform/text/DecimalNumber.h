#pragma once

#include <cstdint>
#include <string>

namespace corvalla::platform::text {

// A finite number as its decimal digits, the working form of number formatting:
// value = 0.d1d2d3... x 10^scale, so 123.45 is digits "12345" with scale 3 and 0.05 is "5"
// with scale -1. Digits carry no leading or trailing zeros; zero has no digits and no sign.
struct DecimalNumber {
    bool negative = false;
    std::string digits;
    int scale = 0;

    // The value rounded to `significantDigits` (1 to 17) significant digits. Formatting works
    // on these digits, not on the binary value, so 2.345 held as 2.34499999999999997 is
    // "2345" at 15 digits and rounds on to 2.35. Non-finite values give zero.
    static DecimalNumber FromDouble(double value, int significantDigits);
    static DecimalNumber FromInteger(std::int64_t value);
    static DecimalNumber FromUnsigned(std::uint64_t value);

    bool IsZero() const { return digits.empty(); }
    // The digit at `index` (0 is the first), '0' beyond the held digits.
    char DigitAt(int index) const;
    // Keeps the first `digitCount` digits, rounding half away from zero on the next one
    // (digitCount = scale + decimals rounds to a number of decimals). A result of zero loses
    // its sign.
    void Round(int digitCount);
};

}  // namespace corvalla::platform::text
