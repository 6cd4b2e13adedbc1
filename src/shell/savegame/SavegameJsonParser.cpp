/*
 * Converts between a Savegame and its JSON with one serializer, set up once from the provider's
 * settings. Both directions go through that serializer, so they share the same settings.
 */
#include "shell/savegame/SavegameJsonParser.h"

#include "foundation/savegame/SavegameJsonText.h"
#include "platform/core/Errors.h"

namespace corvalla::shell::savegame {
namespace {

// Runs inside the constructor's initializer list, so a null provider is refused before the
// serializer is built from its settings.
const json::JsonSerializerSettings& SettingsOf(
    const std::shared_ptr<json::IJsonSerializerSettingsProvider>& settingsProvider) {
    if (!settingsProvider) {
        throw platform::core::ArgumentNullError("settingsProvider");
    }
    return settingsProvider->GetSettings();
}

}  // namespace

SavegameJsonParser::SavegameJsonParser(
    const std::shared_ptr<json::IJsonSerializerSettingsProvider>& settingsProvider)
    : serializer_(SettingsOf(settingsProvider)) {}

SavegameJsonParser::Json SavegameJsonParser::Serialize(
    const foundation::savegame::ISavegame& savegame) const {
    return serializer_.Serialize(dynamic_cast<const Savegame&>(savegame));
}

std::shared_ptr<foundation::savegame::ISavegame> SavegameJsonParser::Deserialize(
    const std::string& jsonString) const {
    // The text is read into a fresh object, so when parsing or filling throws, no half-filled
    // savegame gets out.
    auto savegame = std::make_shared<Savegame>();
    serializer_.Populate(foundation::savegame::SavegameJsonText::Parse(jsonString), *savegame);
    return savegame;
}

}  // namespace corvalla::shell::savegame
