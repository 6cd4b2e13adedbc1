#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace corvalla::platform::text {

// How numbers and clock times are written in one language and region. The words of the game
// stay English; only these conventions follow the player's culture.
struct Culture {
    // Where a percent sign goes relative to the number.
    enum class PercentPattern : int {
        NumberPercent = 0,       // 12.5%
        NumberSpacePercent = 1,  // 12,5 %
    };

    std::string name;  // "en-US", "de-DE"; empty for the invariant culture
    std::string decimalSeparator = ".";
    std::string groupSeparator = ",";
    std::string negativeSign = "-";
    std::string percentSymbol = "%";
    PercentPattern percentPattern = PercentPattern::NumberPercent;
    int numberDecimalDigits = 2;  // decimals of "N" and "F" without a precision
    std::string nanSymbol = "NaN";
    std::string positiveInfinitySymbol = "Infinity";
    std::string negativeInfinitySymbol = "-Infinity";
    std::string amDesignator = "AM";  // may be empty: the culture has no day halves
    std::string pmDesignator = "PM";
    std::string timeSeparator = ":";
    std::string dateSeparator = "/";
    std::string shortTimePattern = "h:mm tt";  // custom date-time pattern of the "t" format

    // The culture-neutral conventions ("." decimals, "," groups, 24-hour clock), for texts
    // that machines read.
    static const Culture& Invariant();
    // en-US: the default when nothing else is known.
    static const Culture& Default();
    // The built-in table: en-US, en-GB, de-DE, fr-FR, es-ES, it-IT, nl-NL, pt-BR.
    static const std::vector<Culture>& BuiltIn();

    // The built-in culture for a POSIX locale or culture name ("de_DE.UTF-8@euro", "de-DE", "de"):
    // an exact match, else the first culture of the same language, else the default. "C" and
    // "POSIX" give the default.
    static const Culture& FromLocaleName(std::string_view localeName);
    // FromLocaleName of the first non-empty variable of LC_ALL, LC_MESSAGES and LANG.
    static const Culture& FromEnvironment();

    // The culture that formatting uses when none is given: FromEnvironment() until set.
    static std::shared_ptr<const Culture> Current();
    static void SetCurrent(Culture culture);
};

}  // namespace corvalla::platform::text
