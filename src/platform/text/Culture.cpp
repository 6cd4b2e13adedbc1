/*
 * Holds the table of built-in cultures and the process-wide current one. A locale name is cut down
 * to the form of the table's names and matched first whole, then by language. The current culture
 * is resolved from the environment on the first call of Current, unless SetCurrent came earlier,
 * and one mutex guards it. Readers get shared ownership, so a culture that is replaced lives on
 * until its last user lets go.
 */
#include "platform/text/Culture.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <mutex>

namespace corvalla::platform::text {
namespace {

using Percent = Culture::PercentPattern;

Culture Make(std::string name, std::string decimalSeparator, std::string groupSeparator, std::string am,
             std::string pm, std::string shortTimePattern, std::string dateSeparator, Percent percent) {
    // Fields without a parameter, such as the negative sign and the time separator, keep the
    // defaults of the struct.
    Culture culture;
    culture.name = std::move(name);
    culture.decimalSeparator = std::move(decimalSeparator);
    culture.groupSeparator = std::move(groupSeparator);
    culture.amDesignator = std::move(am);
    culture.pmDesignator = std::move(pm);
    culture.shortTimePattern = std::move(shortTimePattern);
    culture.dateSeparator = std::move(dateSeparator);
    culture.percentPattern = percent;
    return culture;
}

std::vector<Culture> MakeTable() {
    const std::string noBreakSpace = "\u00A0";
    // The order matters: the first entry is the default, and the first entry of a language stands
    // in for its other regions, so "en-AU" gives en-US.
    return {
        Make("en-US", ".", ",", "AM", "PM", "h:mm tt", "/", Percent::NumberPercent),
        Make("en-GB", ".", ",", "AM", "PM", "HH:mm", "/", Percent::NumberPercent),
        Make("de-DE", ",", ".", "", "", "HH:mm", ".", Percent::NumberSpacePercent),
        Make("fr-FR", ",", noBreakSpace, "", "", "HH:mm", "/", Percent::NumberSpacePercent),
        Make("es-ES", ",", ".", "a. m.", "p. m.", "H:mm", "/", Percent::NumberSpacePercent),
        Make("it-IT", ",", ".", "", "", "HH:mm", "/", Percent::NumberPercent),
        Make("nl-NL", ",", ".", "", "", "HH:mm", "-", Percent::NumberSpacePercent),
        Make("pt-BR", ",", ".", "", "", "HH:mm", "/", Percent::NumberPercent),
    };
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    // With both ends given, texts of different length compare unequal. The casts are needed
    // because tolower is undefined for negative char values.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

// "de_DE.UTF-8@euro" -> "de-DE".
std::string CultureNameOf(std::string_view localeName) {
    std::string name(localeName.substr(0, localeName.find_first_of(".@")));
    std::replace(name.begin(), name.end(), '_', '-');
    return name;
}

std::string_view LanguageOf(std::string_view cultureName) {
    // Without a '-' the whole name is the language, so "de" finds de-DE.
    return cultureName.substr(0, cultureName.find('-'));
}

struct CurrentCulture {
    std::mutex mutex;
    std::shared_ptr<const Culture> culture;
};

CurrentCulture& Shared() {
    // Built on first use, so it is ready even for callers that run during static initialisation.
    static CurrentCulture current;
    return current;
}

}  // namespace

const Culture& Culture::Invariant() {
    static const Culture invariant =
        Make("", ".", ",", "AM", "PM", "HH:mm", "/", Percent::NumberSpacePercent);
    return invariant;
}

const std::vector<Culture>& Culture::BuiltIn() {
    static const std::vector<Culture> table = MakeTable();
    return table;
}

const Culture& Culture::Default() {
    return BuiltIn().front();
}

const Culture& Culture::FromLocaleName(std::string_view localeName) {
    const std::string name = CultureNameOf(localeName);
    // The encoding is already cut off here, so "C.UTF-8" takes this path too.
    if (name.empty() || name == "C" || name == "POSIX") {
        return Default();
    }
    const auto& table = BuiltIn();
    const auto exact = std::find_if(table.begin(), table.end(),
                                    [&](const Culture& c) { return EqualsIgnoringCase(c.name, name); });
    if (exact != table.end()) {
        return *exact;
    }
    const auto sameLanguage = std::find_if(table.begin(), table.end(), [&](const Culture& c) {
        return EqualsIgnoringCase(LanguageOf(c.name), LanguageOf(name));
    });
    return sameLanguage != table.end() ? *sameLanguage : Default();
}

const Culture& Culture::FromEnvironment() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        // The first non-empty variable decides alone: with LC_ALL set to "C", LANG is not looked
        // at.
        if (value != nullptr && *value != '\0') {
            return FromLocaleName(value);
        }
    }
    return Default();
}

std::shared_ptr<const Culture> Culture::Current() {
    auto& shared = Shared();
    // Held while the environment is read, so threads that arrive together get the same object.
    const std::lock_guard lock(shared.mutex);
    if (!shared.culture) {
        shared.culture = std::make_shared<const Culture>(FromEnvironment());
    }
    return shared.culture;
}

void Culture::SetCurrent(Culture culture) {
    auto& shared = Shared();
    // Allocated before the lock is taken, which keeps the locked part short.
    auto replacement = std::make_shared<const Culture>(std::move(culture));
    const std::lock_guard lock(shared.mutex);
    shared.culture = std::move(replacement);
}

}  // namespace corvalla::platform::text
