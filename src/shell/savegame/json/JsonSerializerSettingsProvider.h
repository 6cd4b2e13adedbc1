#pragma once

#include <memory>

#include "platform/di/Dependencies.h"
#include "shell/savegame/json/IJsonConvertersProvider.h"
#include "shell/savegame/json/IJsonSerializerSettingsProvider.h"

namespace corvalla::shell::savegame::json {

// Release builds: nulls are neither written nor read over a field, keys no field matches are
// skipped, and nested records and lists are made anew from the file.
class JsonSerializerSettingsProvider final : public IJsonSerializerSettingsProvider {
public:
    using Interfaces = platform::di::Interfaces<IJsonSerializerSettingsProvider>;
    using Dependencies = platform::di::Deps<IJsonConvertersProvider>;
    explicit JsonSerializerSettingsProvider(
        const std::shared_ptr<IJsonConvertersProvider>& convertersProvider);

    const JsonSerializerSettings& GetSettings() const override { return settings_; }

private:
    JsonSerializerSettings settings_;
};

}  // namespace corvalla::shell::savegame::json
