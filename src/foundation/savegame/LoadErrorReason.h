#pragma once

#include <array>

#include "foundation/extensions/EnumMember.h"

namespace corvalla::foundation::savegame {

// Why a savegame could not be loaded. A missing file is reported as Unknown, like any other
// file that cannot be read; NoFile is kept for the stored values only.
enum class LoadErrorReason : int {
    Unknown = 0,
    SavegameVersionTooHigh = 1,
    NoFile = 2,
    JsonParsing = 3,
    JsonMigrationObjectCreation = 4,
    NoVersion = 5,
    SavegameCreationError = 6,
    MigrationError = 7,
};

constexpr auto EnumMembersOf(LoadErrorReason) {
    using enum LoadErrorReason;
    using Member = extensions::EnumMember<LoadErrorReason>;
    return std::array{Member{Unknown, "Unknown"},
                      Member{SavegameVersionTooHigh, "SavegameVersionTooHigh"},
                      Member{NoFile, "NoFile"},
                      Member{JsonParsing, "JsonParsing"},
                      Member{JsonMigrationObjectCreation, "JsonMigrationObjectCreation"},
                      Member{NoVersion, "NoVersion"},
                      Member{SavegameCreationError, "SavegameCreationError"},
                      Member{MigrationError, "MigrationError"}};
}

}  // namespace corvalla::foundation::savegame
