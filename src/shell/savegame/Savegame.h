#pragma once

#include <string>
#include <tuple>
#include <utility>

#include "foundation/savegame/ISavegame.h"
#include "shell/savegame/SavegameData.h"
#include "shell/savegame/json/SavegameField.h"

namespace corvalla::shell::savegame {

// The game's whole persistent state, written as one JSON file {"Id", "Version", "Data"}.
struct Savegame final : foundation::savegame::ISavegame {
    // 36-character hyphenated lower-case GUID, made with a new game and kept for its life.
    std::string Id;
    int Version = 0;
    SavegameData Data;

    Savegame() = default;
    Savegame(std::string id, int version, SavegameData data)
        : Id(std::move(id)), Version(version), Data(std::move(data)) {}

    static constexpr auto Fields() {
        return std::tuple{json::Field("Id", &Savegame::Id), json::Field("Version", &Savegame::Version),
                          json::Field("Data", &Savegame::Data)};
    }

    bool operator==(const Savegame& other) const {
        return Id == other.Id && Version == other.Version && Data == other.Data;
    }
};

}  // namespace corvalla::shell::savegame
