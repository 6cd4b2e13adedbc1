/*
 * Turns a disposer type into its name in a colour tag, with one fixed console colour for each
 * type.
 */
#include "foundation/lifetime/DisposerType.h"

#include "foundation/extensions/StringExtensions.h"
#include "foundation/logging/LogColorizer.h"
#include "platform/core/Errors.h"

namespace corvalla::foundation::lifetime {

std::string DisposerTypeExtensions::ToColoredDisposerName(DisposerType type) {
    using logging::LogColorizer;
    auto colored = [](const char* name, platform::core::Color color) {
        return extensions::StringExtensions::Colorize(name, color);
    };
    // There is no default label, so a compiler that checks enum switches can warn when a new
    // enumerator lacks a case.
    switch (type) {
        case DisposerType::Game:
            return colored("Game", LogColorizer::ConsoleBlue);
        case DisposerType::Savegame:
            return colored("Savegame", LogColorizer::ConsoleGreen);
        case DisposerType::Project:
            return colored("Project", LogColorizer::ConsoleMagenta);
        case DisposerType::SubContext:
            return colored("SubContext", LogColorizer::ConsoleOrange);
    }
    // Reached only by a value cast from outside the enumeration, such as
    // static_cast<DisposerType>(4).
    throw platform::core::ArgumentOutOfRangeError("type", "Unknown disposer type");
}

}  // namespace corvalla::foundation::lifetime
