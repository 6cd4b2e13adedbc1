#pragma once

#include <memory>
#include <string>

#include "foundation/savegame/ISavegameJsonParser.h"
#include "platform/di/Dependencies.h"
#include "shell/savegame/Savegame.h"
#include "shell/savegame/json/IJsonSerializerSettingsProvider.h"
#include "shell/savegame/json/SavegameJsonSerializer.h"

namespace corvalla::shell::savegame {

// The game's Savegame as the file's JSON and back, with the bound serializer settings (release
// or debug, chosen at start): members in declaration order at every level. Reading throws
// json::SavegameJsonError for a text that does not fit the records, nlohmann::json::parse_error
// for one that is not JSON; writing throws std::bad_cast for anything but a Savegame and
// json::SavegameJsonError for a value that must not be written (a non-finite number).
class SavegameJsonParser final : public foundation::savegame::ISavegameJsonParser {
public:
    using Interfaces = platform::di::Interfaces<foundation::savegame::ISavegameJsonParser>;
    using Dependencies = platform::di::Deps<json::IJsonSerializerSettingsProvider>;
    explicit SavegameJsonParser(
        const std::shared_ptr<json::IJsonSerializerSettingsProvider>& settingsProvider);

    Json Serialize(const foundation::savegame::ISavegame& savegame) const override;
    std::shared_ptr<foundation::savegame::ISavegame> Deserialize(
        const std::string& jsonString) const override;

private:
    json::SavegameJsonSerializer serializer_;
};

}  // namespace corvalla::shell::savegame
