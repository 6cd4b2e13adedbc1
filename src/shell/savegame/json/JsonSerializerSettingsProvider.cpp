/*
 * Sets every option at construction, for GetSettings to hand out unchanged.
 */
#include "shell/savegame/json/JsonSerializerSettingsProvider.h"

#include "platform/core/Errors.h"

namespace corvalla::shell::savegame::json {

JsonSerializerSettingsProvider::JsonSerializerSettingsProvider(
    const std::shared_ptr<IJsonConvertersProvider>& convertersProvider) {
    settings_.NullValues = NullValueHandling::Ignore;
    settings_.UnknownMembers = UnknownMemberHandling::Ignore;
    // A list that a record fills by default is replaced by the file's entries, where Reuse would
    // append to it.
    settings_.ObjectCreation = ObjectCreationHandling::Replace;
    settings_.Converters = convertersProvider->GetConverters();
}

}  // namespace corvalla::shell::savegame::json
