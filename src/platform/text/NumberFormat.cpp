/*
 * Writes numbers as text by working on decimal digits instead of binary values. Each public
 * function turns its argument into an Input, after NaN and infinities have been answered with a
 * culture symbol, and hands it to FormatInput. There the format is read either as a standard
 * letter with a precision, which Standard sends to one writer per letter, or as a custom pattern,
 * which is split into sections, parsed and filled. The writers round their own copy of the digits
 * first and read the sign and digits afterwards, so a carry or a value that becomes zero is
 * already settled.
 */
#include "platform/text/NumberFormat.h"

#include <fmt/format.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <optional>
#include <vector>

#include "platform/text/DecimalNumber.h"

namespace corvalla::platform::text {
namespace {

// Fifteen digits hide binary noise: 0.1 + 0.2 is written as 0.3, not 0.30000000000000004.
// Seventeen are enough to tell any two doubles apart, so General never takes more.
constexpr int kDoublePrecision = 15;
constexpr int kFloatPrecision = 7;
constexpr int kMaxDoublePrecision = 17;

// The number being formatted, with what is needed to take its digits again at another precision.
struct Input {
    // Holds digits plus a scale, the count of digits before the decimal point: 123.4 is "1234"
    // with scale 3, and 0.05 is "5" with scale -1.
    DecimalNumber number;
    bool isInteger = false;
    double value = 0.0;  // floating-point inputs only
    int precision = 0;   // significant digits of `number` for floating-point inputs
};

struct StandardFormat {
    char letter;
    int precision;  // -1: none given
};

// A letter and at most two digits; anything else is a custom format.
std::optional<StandardFormat> ParseStandard(std::string_view format) {
    if (format.empty()) {
        return StandardFormat{'G', -1};
    }
    const char letter = format.front();
    if (!((letter >= 'A' && letter <= 'Z') || (letter >= 'a' && letter <= 'z')) || format.size() > 3) {
        return std::nullopt;
    }
    int precision = format.size() > 1 ? 0 : -1;
    for (const char c : format.substr(1)) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        precision = precision * 10 + (c - '0');
    }
    return StandardFormat{letter, precision};
}

// The integer part's digits, zero-padded to at least `minimumDigits` (possibly empty).
std::string IntegerDigits(const DecimalNumber& number, int minimumDigits) {
    std::string digits;
    for (int i = 0; i < number.scale; ++i) {
        digits += number.DigitAt(i);
    }
    if (static_cast<int>(digits.size()) < minimumDigits) {
        digits.insert(0, static_cast<std::size_t>(minimumDigits) - digits.size(), '0');
    }
    return digits;
}

// The fraction's digits, zero-padded to at least `minimumDigits`; none beyond the held digits.
std::string FractionDigits(const DecimalNumber& number, int minimumDigits) {
    std::string digits;
    const int held = static_cast<int>(number.digits.size());
    // Starts at a negative index for small numbers, where DigitAt has to supply the zeros after
    // the point: "5" with scale -1 reads places -1 and 0 and gives "05".
    for (int i = number.scale; i < held || static_cast<int>(digits.size()) < minimumDigits; ++i) {
        digits += number.DigitAt(i);
    }
    return digits;
}

std::string Group(const std::string& digits, const Culture& culture) {
    std::string grouped;
    const std::size_t count = digits.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Counts from the right, so "1234567" gets separators where 6 and 3 digits remain, giving
        // 1,234,567. Padding zeros are grouped like other digits.
        if (i != 0 && (count - i) % 3 == 0) {
            grouped += culture.groupSeparator;
        }
        grouped += digits[i];
    }
    return grouped;
}

// Call this only with a number that is already rounded, since the sign flag is taken as it stands
// then.
std::string Signed(const DecimalNumber& number, const std::string& body, const Culture& culture) {
    return number.negative ? culture.negativeSign + body : body;
}

std::string Fixed(DecimalNumber number, int decimals, bool grouped, const Culture& culture) {
    // Round takes a count of significant digits, hence the scale: 2.345 with 2 decimals keeps 1 +
    // 2 digits and becomes 2.35. A carry such as 9.99 to 10.0 changes the scale, so the integer
    // digits are read only afterwards.
    number.Round(number.scale + decimals);
    std::string integer = IntegerDigits(number, 1);
    std::string body = grouped ? Group(integer, culture) : integer;
    if (decimals > 0) {
        body += culture.decimalSeparator + FractionDigits(number, decimals).substr(0, decimals);
    }
    return Signed(number, body, culture);
}

// The given sign is used for zero and positive exponents; a negative one always gets "-". Exponent
// -5 with two digits is "-05".
std::string Exponent(int exponent, int minimumDigits, const char* sign) {
    return fmt::format("{}{:0{}}", exponent < 0 ? "-" : sign, std::abs(exponent), minimumDigits);
}

// Chooses between plain and exponent form once the digits are rounded. A precision of 0 counts as
// not given, and an integer without a precision is never rounded, so it stays plain at any length.
std::string General(const Input& input, int precision, bool upperCase, const Culture& culture) {
    DecimalNumber number = input.number;
    int maxDigits = INT_MAX;
    if (!input.isInteger) {
        maxDigits = precision > 0 ? precision : input.precision;
        if (maxDigits > input.precision) {
            // The held digits are too few for the request, so they are taken again from the
            // original value: "G17" writes 0.1 as 0.10000000000000001. Padding the 15 held digits
            // would hide the difference.
            number = DecimalNumber::FromDouble(input.value, std::min(maxDigits, kMaxDoublePrecision));
        }
    } else if (precision > 0) {
        maxDigits = precision;
    }
    number.Round(maxDigits);
    // Zero leaves here, so the code below can rely on a leading digit and a meaningful scale.
    if (number.IsZero()) {
        return "0";
    }
    // With 15 digits, 1e15 has scale 16 and becomes "1E+15", while 0.0001 has scale -3 and stays
    // plain and 0.00001 has scale -4 and becomes "1E-05". An integer gets here only with a
    // precision: 123456 with "G3" is "1.23E+05".
    if (number.scale > maxDigits || number.scale < -3) {
        std::string body(1, number.digits.front());
        if (number.digits.size() > 1) {
            body += culture.decimalSeparator + number.digits.substr(1);
        }
        body += upperCase ? 'E' : 'e';
        body += Exponent(number.scale - 1, 2, "+");
        return Signed(number, body, culture);
    }
    std::string body = IntegerDigits(number, 1);
    if (const std::string fraction = FractionDigits(number, 0); !fraction.empty()) {
        body += culture.decimalSeparator + fraction;
    }
    return Signed(number, body, culture);
}

std::string Scientific(DecimalNumber number, int decimals, bool upperCase, const Culture& culture) {
    // One digit stands before the point, so 1234.5 with 2 decimals keeps three digits and gives
    // "1.23E+003". The exponent is read after rounding because a carry can raise it.
    number.Round(decimals + 1);
    std::string body(1, number.DigitAt(0));
    if (decimals > 0) {
        body += culture.decimalSeparator;
        for (int i = 1; i <= decimals; ++i) {
            body += number.DigitAt(i);
        }
    }
    body += upperCase ? 'E' : 'e';
    body += Exponent(number.IsZero() ? 0 : number.scale - 1, 3, "+");
    return Signed(number, body, culture);
}

std::string Percent(DecimalNumber number, int decimals, const Culture& culture) {
    if (!number.IsZero()) {
        // Moving the point multiplies by 100 without binary error: 0.256 has scale 0 and becomes
        // 25.6 with scale 2. It has to happen before Fixed rounds, or decimals of the percentage
        // would be lost.
        number.scale += 2;
    }
    const std::string value = Fixed(number, decimals, true, culture);
    return culture.percentPattern == Culture::PercentPattern::NumberSpacePercent
               ? value + " " + culture.percentSymbol
               : value + culture.percentSymbol;
}

std::string Decimal(const Input& input, int minimumDigits, const Culture& culture) {
    if (!input.isInteger) {
        // Only whole values have a "D" form; others are written in general form.
        if (input.value != std::trunc(input.value) || std::fabs(input.value) >= 9.2e18) {
            return General(input, -1, true, culture);
        }
        // Calls itself once with an integer input, taking the digits from the whole value instead
        // of the 15 held ones.
        return Decimal({DecimalNumber::FromInteger(static_cast<std::int64_t>(input.value)), true},
                       minimumDigits, culture);
    }
    // The sign is not counted in the width: -7 with "D3" is "-007". The minimum of 1 covers a
    // missing precision and "D0", so zero still shows a digit.
    return Signed(input.number, IntegerDigits(input.number, std::max(minimumDigits, 1)), culture);
}

std::string Standard(const Input& input, StandardFormat format, const Culture& culture) {
    const bool upperCase = format.letter >= 'A' && format.letter <= 'Z';
    // N, F and P share the culture's default; E has its own below, and D and G receive the raw
    // precision because -1 has a meaning there.
    const int decimals = format.precision >= 0 ? format.precision : culture.numberDecimalDigits;
    switch (upperCase ? format.letter : static_cast<char>(format.letter - 'a' + 'A')) {
        case 'N':
            return Fixed(input.number, decimals, true, culture);
        case 'F':
            return Fixed(input.number, decimals, false, culture);
        case 'P':
            return Percent(input.number, decimals, culture);
        case 'E':
            return Scientific(input.number, format.precision >= 0 ? format.precision : 6, upperCase, culture);
        case 'D':
            return Decimal(input, format.precision, culture);
        default:
            return General(input, format.precision, upperCase, culture);
    }
}

// ---- Custom formats -------------------------------------------------------------------

// One section of a custom format, taken apart.
struct CustomSection {
    std::string prefix;  // literals before the first placeholder
    std::string suffix;  // literals after it (and any between placeholders)
    int integerPlaceholders = 0;
    int minimumIntegerDigits = 0;  // placeholders from the first integer '0' to the point
    int fractionPlaceholders = 0;
    int minimumFractionDigits = 0;  // placeholders up to the last fraction '0'
    bool grouped = false;
    int thousandsScaling = 0;  // commas right before the point or the end, each dividing by 1000
    int percentCount = 0;
};

// Walks the section once, keeping commas pending until the next character shows their role. In
// "#,##0" a placeholder follows, so the comma means grouping; in "0,,.0" the point follows, so
// both commas scale. Commas before the first integer placeholder or after the point have no
// effect.
CustomSection ParseSection(std::string_view section, const Culture& culture) {
    CustomSection parsed;
    bool seenPlaceholder = false;
    bool seenPoint = false;
    int firstIntegerZero = -1;
    int pendingCommas = 0;  // commas since the last integer placeholder
    auto literal = [&](std::string_view text) { (seenPlaceholder ? parsed.suffix : parsed.prefix) += text; };

    for (std::size_t i = 0; i < section.size(); ++i) {
        const char c = section[i];
        switch (c) {
            case '0':
            case '#':
                seenPlaceholder = true;
                if (seenPoint) {
                    ++parsed.fractionPlaceholders;
                    if (c == '0') {
                        // A later '0' makes the optional places before it required too: "0.#0"
                        // needs two decimals, "0.0##" needs one and allows three.
                        parsed.minimumFractionDigits = parsed.fractionPlaceholders;
                    }
                } else {
                    if (pendingCommas > 0 && parsed.integerPlaceholders > 0) {
                        parsed.grouped = true;
                    }
                    pendingCommas = 0;
                    if (c == '0' && firstIntegerZero < 0) {
                        firstIntegerZero = parsed.integerPlaceholders;
                    }
                    ++parsed.integerPlaceholders;
                }
                break;
            case '.':
                if (!seenPoint) {
                    seenPoint = true;
                    // The point counts as a placeholder, so in a pattern such as ".00 km" the
                    // literals after it land in the suffix.
                    seenPlaceholder = true;
                    parsed.thousandsScaling += pendingCommas;
                    pendingCommas = 0;
                } else {
                    literal(".");
                }
                break;
            case ',':
                if (!seenPoint && parsed.integerPlaceholders > 0) {
                    ++pendingCommas;
                }
                break;
            case '%':
                ++parsed.percentCount;
                literal(culture.percentSymbol);
                break;
            case '\\':
                if (i + 1 < section.size()) {
                    literal(section.substr(++i, 1));
                }
                break;
            case '\'':
            case '"': {
                const std::size_t close = section.find(c, i + 1);
                // An unclosed quote runs to the end of the section. SplitSections treats quotes
                // and backslashes in the same way, and the two must stay in step or a section
                // could be cut inside a literal.
                const std::size_t end = close == std::string_view::npos ? section.size() : close;
                literal(section.substr(i + 1, end - i - 1));
                i = end;
                break;
            }
            default:
                literal(section.substr(i, 1));
                break;
        }
    }
    if (!seenPoint) {
        parsed.thousandsScaling += pendingCommas;
    }
    if (firstIntegerZero >= 0) {
        // In "#,##0" the first '0' is placeholder 3 of 4, so one digit is required; in "0###" all
        // four are.
        parsed.minimumIntegerDigits = parsed.integerPlaceholders - firstIntegerZero;
    }
    return parsed;
}

// Splits at unquoted, unescaped ';'.
std::vector<std::string_view> SplitSections(std::string_view format) {
    std::vector<std::string_view> sections;
    std::size_t start = 0;
    char quote = 0;
    for (std::size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        if (quote != 0) {
            quote = c == quote ? 0 : quote;
        } else if (c == '\'' || c == '"') {
            quote = c;
        } else if (c == '\\') {
            ++i;
        } else if (c == ';') {
            sections.push_back(format.substr(start, i - start));
            start = i + 1;
        }
    }
    sections.push_back(format.substr(start));
    return sections;
}

// Picks a section, scales, rounds, then joins prefix, digits and suffix. An empty section falls
// back to the first one: with "0.0;;none", -2 gives "-2.0" and zero gives "none". With "0;(0)", -5
// gives "(5)" because the negative section replaces the sign.
std::string Custom(DecimalNumber number, std::string_view format, const Culture& culture) {
    const auto sections = SplitSections(format);
    std::string_view chosen = sections[0];
    bool signShown = true;
    if (number.negative && sections.size() > 1 && !sections[1].empty()) {
        chosen = sections[1];
        signShown = false;
    } else if (number.IsZero() && sections.size() > 2 && !sections[2].empty()) {
        chosen = sections[2];
    }
    const CustomSection section = ParseSection(chosen, culture);
    if (!number.IsZero()) {
        // Each percent sign moves the point two places right and each scaling comma three places
        // left: 1234567 with "0,,.0" goes from scale 7 to 1 and, rounded to two digits, gives 1.2.
        number.scale += 2 * section.percentCount - 3 * section.thousandsScaling;
    }
    number.Round(number.scale + section.fractionPlaceholders);

    // Without a required digit the integer part may be empty, so 0.5 with "#.##" is ".5".
    std::string integer = IntegerDigits(number, section.minimumIntegerDigits);
    if (section.grouped) {
        integer = Group(integer, culture);
    }
    std::string body = section.prefix + integer;
    if (const std::string fraction = FractionDigits(number, section.minimumFractionDigits);
        !fraction.empty()) {
        body += culture.decimalSeparator + fraction;
    }
    body += section.suffix;
    // The minus goes before the prefix: -2 with "x0.0" is "-x2.0".
    return signShown && number.negative ? culture.negativeSign + body : body;
}

std::string FormatInput(const Input& input, std::string_view format, const Culture& culture) {
    if (const auto standard = ParseStandard(format)) {
        return Standard(input, *standard, culture);
    }
    return Custom(input.number, format, culture);
}

// Has to run before digits are taken, since these values have none.
std::optional<std::string> NonFinite(double value, const Culture& culture) {
    if (std::isnan(value)) {
        return culture.nanSymbol;
    }
    if (std::isinf(value)) {
        return value > 0 ? culture.positiveInfinitySymbol : culture.negativeInfinitySymbol;
    }
    return std::nullopt;
}

}  // namespace

std::string FormatDouble(double value, std::string_view format, const Culture& culture) {
    if (auto symbol = NonFinite(value, culture)) {
        return *symbol;
    }
    return FormatInput({DecimalNumber::FromDouble(value, kDoublePrecision), false, value, kDoublePrecision},
                       format, culture);
}

std::string FormatFloat(float value, std::string_view format, const Culture& culture) {
    if (auto symbol = NonFinite(value, culture)) {
        return *symbol;
    }
    // Widening a float to double is exact but exposes its binary tail; taking 7 digits writes 0.1f
    // as 0.1 instead of 0.10000000149.
    return FormatInput({DecimalNumber::FromDouble(value, kFloatPrecision), false, value, kFloatPrecision},
                       format, culture);
}

std::string FormatSigned(std::int64_t value, std::string_view format, const Culture& culture) {
    // The value and precision of the Input stay zero here; the writers read them only when
    // isInteger is false.
    return FormatInput({DecimalNumber::FromInteger(value), true}, format, culture);
}

std::string FormatUnsigned(std::uint64_t value, std::string_view format, const Culture& culture) {
    return FormatInput({DecimalNumber::FromUnsigned(value), true}, format, culture);
}

}  // namespace corvalla::platform::text
