#include "foundation/savegame/SavegameJsonText.h"

#include <cmath>
#include <utility>
#include <vector>

#include "foundation/savegame/NonFiniteNumberError.h"
#include "platform/core/Errors.h"

namespace corvalla::foundation::savegame {
namespace {

// Counts bracket depth outside string literals; broken text is left for the parser to report.
void RequireShallow(std::string_view text) {
    std::size_t depth = 0;
    bool inString = false;
    bool escaped = false;
    for (const char c : text) {
        if (inString) {
            if (escaped) {
                escaped = false;
            } else if (c == '\\') {
                escaped = true;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > SavegameJsonText::MaxDepth) {
                throw platform::core::ArgumentError("The JSON text nests deeper than " +
                                                    std::to_string(SavegameJsonText::MaxDepth) + " levels.");
            }
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
}

}  // namespace

SavegameJsonText::Json SavegameJsonText::Parse(std::string_view text) {
    RequireShallow(text);
    return Json::parse(text);
}

std::string SavegameJsonText::Write(const Json& savegame) {
    RequireFiniteNumbers(savegame);
    return savegame.dump();
}

void SavegameJsonText::RequireFiniteNumbers(const Json& savegame) {
    // Walked with a stack of its own: a document built in code has no depth limit.
    std::vector<std::pair<const Json*, Json::json_pointer>> pending{{&savegame, Json::json_pointer()}};
    while (!pending.empty()) {
        auto [node, path] = std::move(pending.back());
        pending.pop_back();
        if (node->is_number_float() && !std::isfinite(node->get<double>())) {
            throw NonFiniteNumberError(path.to_string());
        }
        if (node->is_object()) {
            for (const auto& [key, value] : node->items()) {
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
