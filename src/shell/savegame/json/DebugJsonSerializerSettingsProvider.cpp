/*
 * Fills in every setting once, at construction; GetSettings then hands out that same object.
 */
#include "shell/savegame/json/DebugJsonSerializerSettingsProvider.h"

#include "platform/core/Errors.h"

namespace corvalla::shell::savegame::json {

DebugJsonSerializerSettingsProvider::DebugJsonSerializerSettingsProvider(
    const std::shared_ptr<IJsonConvertersProvider>& convertersProvider) {
    settings_.NullValues = NullValueHandling::Include;
    settings_.UnknownMembers = UnknownMemberHandling::Error;
    settings_.ObjectCreation = ObjectCreationHandling::Reuse;
    // Copies the list but shares the converters in it, so the settings do not depend on the
    // provider's own vector.
    settings_.Converters = convertersProvider->GetConverters();
}

}  // namespace corvalla::shell::savegame::json
