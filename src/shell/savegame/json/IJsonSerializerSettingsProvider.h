#pragma once

#include "shell/savegame/json/JsonSerializerSettings.h"

namespace corvalla::shell::savegame::json {

class IJsonSerializerSettingsProvider {
public:
    virtual ~IJsonSerializerSettingsProvider() = default;
    // The settings built at construction.
    virtual const JsonSerializerSettings& GetSettings() const = 0;
};

}  // namespace corvalla::shell::savegame::json
