/*
 * Guards the JSON library on both sides: depth is checked before parsing, and numbers are checked
 * before writing.
 */
#include "foundation/savegame/SavegameJsonText.h"

#include <cmath>
#include <utility>
#include <vector>

#include "foundation/savegame/NonFiniteNumberError.h"
#include "platform/core/BoundedInput.h"
#include "platform/core/Errors.h"

namespace corvalla::foundation::savegame {
namespace {

void RequireShallow(std::string_view text) {
    if (platform::core::BoundedInput::JsonNestsDeeperThan(text, SavegameJsonText::MaxDepth)) {
        throw platform::core::ArgumentError("The JSON text nests deeper than " +
                                            std::to_string(SavegameJsonText::MaxDepth) + " levels.");
    }
}

}  // namespace

SavegameJsonText::Json SavegameJsonText::Parse(std::string_view text) {
    RequireShallow(text);
    return Json::parse(text);
}

std::string SavegameJsonText::Write(const Json& savegame) {
    // Must come before dump, which would write null for NaN without an error.
    RequireFiniteNumbers(savegame);
    return savegame.dump();
}

void SavegameJsonText::RequireFiniteNumbers(const Json& savegame) {
    // Walked with a stack of its own: a document built in code has no depth limit.
    std::vector<std::pair<const Json*, Json::json_pointer>> pending{{&savegame, Json::json_pointer()}};
    // Entries point into the document, which stays unchanged during the walk. The last one pushed
    // is visited first, so for [NaN, Infinity] the error names "/1".
    while (!pending.empty()) {
        // The entry is moved out before pop_back destroys it.
        auto [node, path] = std::move(pending.back());
        pending.pop_back();
        if (node->is_number_float() && !std::isfinite(node->get<double>())) {
            throw NonFiniteNumberError(path.to_string());
        }
        if (node->is_object()) {
            for (const auto& [key, value] : node->items()) {
                // Extending the pointer with the key also escapes it, so a key "a/b" appears as
                // "a~1b".
                pending.emplace_back(&value, path / key);
            }
        } else if (node->is_array()) {
            for (std::size_t i = 0; i < node->size(); ++i) {
                pending.emplace_back(&(*node)[i], path / i);
            }
        }
    }
}

}  // namespace corvalla::foundation::savegame
