#include "foundation/formatting/NumberFormatter.h"

#include <cmath>

#include "foundation/formatting/NumberSuffixes.h"
#include "platform/text/Culture.h"
#include "platform/text/Format.h"
#include "platform/text/NumberFormat.h"

namespace corvalla::foundation::formatting {
namespace {

namespace text = platform::text;

// Halves to the even number, as the rounding of the three significant digits wants.
double RoundToThreeDecimals(double value) {
    return std::nearbyint(value * 1000.0) / 1000.0;
}

// `num` (positive, finite) rounded to three significant digits.
double RoundToThreeSignificantDigits(double num) {
    const double exponent = std::floor(std::log10(num)) + 1.0;
    const double magnitude = std::pow(10.0, exponent);
    if (std::isfinite(magnitude)) {
        return magnitude * RoundToThreeDecimals(num / magnitude);
    }
    // Close to the largest double the magnitude itself overflows: scale in two steps.
    // Rounding up may then leave the doubles altogether; such a number stays as it is.
    const double lower = std::pow(10.0, exponent - 1.0);
    const double rounded = RoundToThreeDecimals(num / lower / 10.0) * 10.0 * lower;
    return std::isfinite(rounded) ? rounded : num;
}

}  // namespace

std::string NumberFormatter::MinifyFormat(double num) {
    if (!std::isfinite(num)) {
        return text::FormatNumber(num, "", text::Culture::Invariant());
    }
    const double rounded = num > 0 ? RoundToThreeSignificantDigits(num) : num;
    if (UseScientificNotation()) {
        return text::FormatNumber(rounded, "E1", *text::Culture::Current());
    }
    const auto& suffixes = NumberSuffixes::Suffixes();
    for (int k = NumberSuffixes::KMaxNumber - 1; k >= 0; --k) {
        const double factor = std::pow(10.0, NumberSuffixes::KSuffixDelimiter * (k + 1));
        if (rounded >= factor) {
            return text::FormatNumber(rounded / factor, "0.##", text::Culture::Invariant()) +
                   suffixes[static_cast<std::size_t>(k)];
        }
    }
    return text::FormatNumber(rounded, "", text::Culture::Invariant());
}

std::string NumberFormatter::ConvertTimeToHoursMinuteSeconds(platform::time::TimeSpan time) {
    const auto hours = static_cast<std::int64_t>(std::floor(time.TotalHours()));
    return text::Format("{0:D2}:{1:D2}:{2:D2}", hours, time.Minutes(), time.Seconds());
}

std::string NumberFormatter::ConvertTimeToHoursMinuteSeconds(std::int64_t time) {
    return ConvertTimeToHoursMinuteSeconds(platform::time::TimeSpan::FromSeconds(static_cast<double>(time)));
}

}  // namespace corvalla::foundation::formatting
