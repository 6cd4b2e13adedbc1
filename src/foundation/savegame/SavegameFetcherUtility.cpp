/*
 * Decides whether a text can enter the load chain as a savegame. It parses the text, requires an
 * object, reads "Version" and resolves with that version and the text, or rejects with an error
 * for the stage that failed.
 */
#include "foundation/savegame/SavegameFetcherUtility.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "foundation/savegame/SavegameLoadingFetchingError.h"
#include "platform/core/Errors.h"

namespace corvalla::foundation::savegame {
namespace {

using Json = SavegameJsonText::Json;

// The bounds are kept in 64 bits so that a stored number is compared before it is narrowed to int.
constexpr std::int64_t MinVersion = std::numeric_limits<int>::min();
constexpr std::int64_t MaxVersion = std::numeric_limits<int>::max();

[[noreturn]] void ThrowNotAVersion(const Json& value) {
    // Only numbers are quoted; another value is named by its kind, as in "not JSON string".
    const std::string shown = value.is_number() ? value.dump() : std::string("JSON ") + value.type_name();
    throw platform::core::ArgumentError("\"Version\" must be a whole number of 32 bits, not " + shown + ".");
}

}  // namespace

int SavegameFetcherUtility::ReadVersion(const Json& root) {
    const auto found = root.find("Version");
    if (found == root.end()) {
        return 0;
    }
    const Json& value = *found;
    // Unsigned must be tested first, because the library also counts unsigned values as integers.
    // Read as signed, 18446744073709551615 would turn into -1 and pass as a version.
    if (value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        if (number <= static_cast<std::uint64_t>(MaxVersion)) {
            return static_cast<int>(number);
        }
    } else if (value.is_number_integer()) {
        const auto number = value.get<std::int64_t>();
        if (number >= MinVersion && number <= MaxVersion) {
            return static_cast<int>(number);
        }
    } else if (value.is_number_float()) {
        // 2.0 is a whole number; compared as doubles first, so the cast below is always defined.
        const auto number = value.get<double>();
        // 2.5 fails the first test and 1e10 the last; both bounds are exact as doubles.
        if (std::trunc(number) == number && number >= static_cast<double>(MinVersion) &&
            number <= static_cast<double>(MaxVersion)) {
            return static_cast<int>(number);
        }
    }
    ThrowNotAVersion(value);
}

LoadPromise<SavegameJsonObject> SavegameFetcherUtility::ConvertToFetchResult(const std::string& json) {
    using promises::Promise;
    // Declared outside the try because the version errors further down also carry the parsed
    // document.
    Json root;
    try {
        root = SavegameJsonText::Parse(json);
        if (!root.is_object()) {
            throw platform::core::ArgumentError(std::string("A savegame must be a JSON object, not JSON ") +
                                                root.type_name() + ".");
        }
    } catch (...) {
        return Promise::Reject<SavegameJsonObject, LoadErrorPtr>(
            SavegameLoadingFetchingError::JsonParsingError(std::current_exception(), json));
    }

    int version = 0;
    try {
        version = ReadVersion(root);
    } catch (...) {
        return Promise::Reject<SavegameJsonObject, LoadErrorPtr>(
            SavegameLoadingFetchingError::JsonWithoutAVersion(root, std::current_exception()));
    }
    // Covers both a missing "Version" and a stored 0. No exception was raised, so the error gets a
    // null cause, unlike the rejection above.
    if (version == 0) {
        return Promise::Reject<SavegameJsonObject, LoadErrorPtr>(
            SavegameLoadingFetchingError::JsonWithoutAVersion(root, nullptr));
    }
    return Promise::Resolve<SavegameJsonObject, LoadErrorPtr>(SavegameJsonObject(version, json));
}

}  // namespace corvalla::foundation::savegame
