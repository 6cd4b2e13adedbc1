/*
 * Turns authored JSON text into checked values and throws DesignTableError at the first problem
 * found. ReadFile limits the size of the text and Parse its nesting before the JSON library builds
 * a tree; the Require and Read functions then pick members out of that tree and check their types.
 * Detected problems end in Fail, which puts the place in front of the message. No state is kept
 * between calls, and the references handed back point into the caller's JSON node, which has to
 * outlive them.
 */
#include "shell/design/DesignJson.h"

#include <fmt/format.h>

#include <cmath>
#include <limits>
#include <string>

#include "platform/core/BoundedInput.h"
#include "platform/core/TextExcerpt.h"
#include "shell/design/DesignTableErrors.h"

namespace corvalla::shell::design {

namespace {

// The offending value as the designer wrote it, shortened for the message.
std::string Shown(const nlohmann::json& value) {
    constexpr std::size_t maxLength = 40;
    // dump() keeps the quotes around a string, so a message can tell the text "2" from the number
    // 2.
    std::string text = value.dump();
    // Exactly 40 bytes are shown whole; from 41 on, the first 40 are kept and the dots bring the
    // result to 43.
    if (text.size() > maxLength) {
        text = text.substr(0, maxLength) + "...";
    }
    return text;
}

// Only absence is refused here. A member holding null counts as present and is turned away later
// by the caller's type check.
const nlohmann::json& RequireMember(const nlohmann::json& object, std::string_view key,
                                    std::string_view where) {
    auto found = object.find(key);
    if (found == object.end()) {
        DesignJson::Fail(where, fmt::format("missing column \"{}\"", key));
    }
    return *found;
}

[[noreturn]] void FailType(std::string_view where, std::string_view key, std::string_view expected,
                           const nlohmann::json& value) {
    DesignJson::Fail(where, fmt::format("column \"{}\" must be {}, not {}", key, expected, Shown(value)));
}

// "[json.exception.out_of_range.406] number overflow parsing '1e309'": the number, and the column
// whose value it is (the last key before its first appearance).
std::string NumberOverflowProblem(std::string_view text, std::string_view message) {
    const std::size_t open = message.find('\'');
    // The second search runs only if an opening quote was found: npos + 1 wraps to 0 and would
    // start again at the beginning of the message. A message without a quoted part gets the
    // general wording below.
    const std::size_t close = open == std::string_view::npos ? open : message.find('\'', open + 1);
    if (close == std::string_view::npos) {
        return fmt::format("a number is too large ({})", platform::core::TextExcerpt::Of(message, 200));
    }
    const std::string_view number = message.substr(open + 1, close - open - 1);
    const std::size_t at = text.find(number);
    const std::string shown = platform::core::TextExcerpt::Of(number, 40);
    if (at != std::string_view::npos) {
        // Walks backwards from the number to its key. In {"Level": 1e309} the number is at 10, the
        // colon at 8, and the key's quotes at 7 and 1, so the name is the 5 characters from 2:
        // Level.
        const std::size_t colon = text.rfind(':', at);
        const std::size_t keyEnd = colon == std::string_view::npos ? colon : text.rfind('"', colon);
        // With the quote at position 0 nothing can precede it, and keyEnd - 1 would wrap for an
        // npos-like search of the whole text, so both cases give up on naming a column.
        const std::size_t keyStart =
            keyEnd == std::string_view::npos || keyEnd == 0 ? std::string_view::npos : text.rfind('"', keyEnd - 1);
        if (keyStart != std::string_view::npos) {
            return fmt::format("column \"{}\" holds {}, a number too large to be read",
                               platform::core::TextExcerpt::Of(text.substr(keyStart + 1, keyEnd - keyStart - 1), 60),
                               shown);
        }
    }
    return fmt::format("the number {} is too large to be read", shown);
}

}  // namespace

// Since this never returns, callers can end a failing path with it and need no return value there,
// as the catch blocks of Parse do.
void DesignJson::Fail(std::string_view where, std::string_view problem) {
    throw DesignTableError(fmt::format("{}: {}", where, problem));
}

nlohmann::json DesignJson::ReadFile(const std::filesystem::path& file) {
    using platform::core::BoundedInput;
    std::string text;
    // A failure whose code is unset means success. The same limit is passed to Describe, so the
    // message can speak of the limit that was applied.
    if (const auto failure = BoundedInput::ReadRegularFile(file, BoundedInput::MaxDataFileBytes, text);
        failure.code) {
        Fail(file.string(), "cannot read the file: " + BoundedInput::Describe(failure, BoundedInput::MaxDataFileBytes));
    }
    return Parse(text, file.string());
}

nlohmann::json DesignJson::Parse(std::string_view text, std::string_view source) {
    using platform::core::BoundedInput;
    // Tested on the raw text, so that overly deep input is refused before a tree of that depth
    // exists.
    if (BoundedInput::JsonNestsDeeperThan(text)) {
        Fail(source, "not a design table: " + BoundedInput::TooDeepText());
    }
    // out_of_range derives from the library's general exception, so its handler has to stand
    // first; in the other order an overflowing number would be reported as invalid JSON.
    try {
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::out_of_range& error) {
        // A number beyond a double (1e309): the parser names the number, the text its column.
        Fail(source, NumberOverflowProblem(text, error.what()));
    } catch (const nlohmann::json::exception& error) {
        Fail(source, fmt::format("not valid JSON ({})", platform::core::TextExcerpt::Of(error.what(), 200)));
    }
}

void DesignJson::RequireObject(const nlohmann::json& node, std::string_view where) {
    if (!node.is_object()) {
        Fail(where, fmt::format("must be an object of named columns, not {}", Shown(node)));
    }
}

// An empty list passes; whether a table may be empty is left to whoever reads its rows.
const nlohmann::json& DesignJson::RequireList(const nlohmann::json& object, std::string_view key,
                                              std::string_view where) {
    auto found = object.find(key);
    if (found == object.end()) {
        Fail(where, fmt::format("missing \"{}\"", key));
    }
    if (!found->is_array()) {
        Fail(where, fmt::format("\"{}\" must be a list, not {}", key, Shown(*found)));
    }
    return *found;
}

const nlohmann::json& DesignJson::RequireObjectMember(const nlohmann::json& object, std::string_view key,
                                                      std::string_view where) {
    const auto& member = RequireMember(object, key, where);
    if (!member.is_object()) {
        FailType(where, key, "an object", member);
    }
    return member;
}

// Looks only for surplus keys, so an empty object passes and absent columns surface when they are
// read. Call RequireObject first where the node's kind is unknown: items() numbers the elements of
// an array, and a list would be reported as having the unknown column "0".
void DesignJson::RejectUnknownKeys(const nlohmann::json& object, std::span<const std::string_view> allowed,
                                   std::string_view where) {
    for (const auto& item : object.items()) {
        bool known = false;
        for (auto name : allowed) {
            known = known || item.key() == name;
        }
        if (!known) {
            Fail(where, fmt::format("unknown column \"{}\"", item.key()));
        }
    }
}

void DesignJson::RejectUnknownKeys(const nlohmann::json& object,
                                   std::initializer_list<std::string_view> allowed, std::string_view where) {
    // The span borrows the braced list's array, which lives until the caller's full expression
    // ends and so outlasts this call.
    RejectUnknownKeys(object, std::span<const std::string_view>(allowed.begin(), allowed.size()), where);
}

int DesignJson::ReadInt(const nlohmann::json& object, std::string_view key, std::string_view where) {
    const auto& value = RequireMember(object, key, where);
    if (!value.is_number()) {
        FailType(where, key, "an int", value);
    }
    // A double holds each 32-bit integer exactly, so one comparison serves signed, unsigned and
    // floating JSON numbers alike.
    const double number = value.get<double>();
    // Truncating 2.5 gives 2, which differs, so it is refused; 2.0 stays equal and passes.
    if (value.is_number_float() && std::trunc(number) != number) {
        FailType(where, key, "an int", value);
    }
    // Has to come before the conversions below. Casting an out-of-range double to int is
    // undefined, and get<int>() does not check the range: 4294967297 would typically come out as
    // 1.
    if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) {
        FailType(where, key, "an int (32-bit)", value);
    }
    return value.is_number_float() ? static_cast<int>(number) : value.get<int>();
}

// Whole numbers are accepted and converted, so an authored 3 reads as 3.0. Booleans do not count
// as numbers here.
double DesignJson::ReadDouble(const nlohmann::json& object, std::string_view key, std::string_view where) {
    const auto& value = RequireMember(object, key, where);
    if (!value.is_number()) {
        FailType(where, key, "a number", value);
    }
    return value.get<double>();
}

float DesignJson::ReadFloat(const nlohmann::json& object, std::string_view key, std::string_view where) {
    return static_cast<float>(ReadDouble(object, key, where));
}

bool DesignJson::ReadBool(const nlohmann::json& object, std::string_view key, std::string_view where) {
    const auto& value = RequireMember(object, key, where);
    if (!value.is_boolean()) {
        FailType(where, key, "true or false", value);
    }
    return value.get<bool>();
}

}  // namespace corvalla::shell::design
