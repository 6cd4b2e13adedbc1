#pragma once

#include <cstddef>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace corvalla::foundation::savegame {

// Reading and writing savegame JSON text safely. Member order is part of the format, so every
// document is an ordered_json.
struct SavegameJsonText {
    using Json = nlohmann::ordered_json;

    // Deeper nesting than this is refused before parsing: no savegame comes close, and the JSON
    // library copies and writes documents recursively.
    static constexpr std::size_t MaxDepth = 64;

    // Parses standard JSON of any kind (the caller checks for an object). Throws
    // nlohmann::json::parse_error for broken text and core::ArgumentError for nesting deeper than
    // MaxDepth.
    static Json Parse(std::string_view text);

    // The document as compact text, the form the savegame file is written in. Refuses, with
    // NonFiniteNumberError, a document holding NaN or an infinity (the JSON library would write
    // null in its place and so quietly lose the value); texts that are not valid UTF-8 throw
    // nlohmann::json::type_error. Nothing is written in either case.
    static std::string Write(const Json& savegame);

    // Throws NonFiniteNumberError naming the first non-finite number's JSON pointer.
    static void RequireFiniteNumbers(const Json& savegame);
};

}  // namespace corvalla::foundation::savegame
