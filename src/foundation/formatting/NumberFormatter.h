#pragma once

#include <atomic>
#include <cstdint>
#include <string>

#include "platform/time/TimeSpan.h"

namespace corvalla::foundation::formatting {

// Short texts for the large, fast-growing amounts of the game, and durations as a clock.
class NumberFormatter {
public:
    // Three significant digits and a suffix per factor of 1000: 1234 gives 1.23K, 45,600,000
    // gives 45.6M, 10^15 gives 1aa. Amounts below 1000, zero and negative ones are written
    // plainly (999, 0.5, -1500); a value just below a step can round up into it (999.9 gives 1K).
    // With scientific notation on, the rounded amount in "E1" form in the current culture
    // (1.2E+003). Never fails: NaN and infinities give their plain texts.
    static std::string MinifyFormat(double num);

    // "hh:mm:ss" with the whole hours of the span (more than 24 possible), its minutes and its
    // seconds, each at least two digits: 90,061 seconds give 25:01:01.
    static std::string ConvertTimeToHoursMinuteSeconds(platform::time::TimeSpan time);
    static std::string ConvertTimeToHoursMinuteSeconds(std::int64_t time);

    // Process-wide switch for MinifyFormat, off at start.
    static bool UseScientificNotation() { return useScientificNotation_.load(); }
    static void SetUseScientificNotation(bool value) { useScientificNotation_.store(value); }

private:
    static inline std::atomic<bool> useScientificNotation_{false};
};

}  // namespace corvalla::foundation::formatting
