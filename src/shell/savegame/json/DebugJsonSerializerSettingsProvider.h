#pragma once

#include <memory>

#include "platform/di/Dependencies.h"
#include "shell/savegame/json/IJsonConvertersProvider.h"
#include "shell/savegame/json/IJsonSerializerSettingsProvider.h"

namespace corvalla::shell::savegame::json {

// Debug builds: nulls are written and read, a key that no field matches is an error (so such a
// file does not load), and nested records and lists already made are filled in.
class DebugJsonSerializerSettingsProvider final : public IJsonSerializerSettingsProvider {
public:
    using Interfaces = platform::di::Interfaces<IJsonSerializerSettingsProvider>;
    using Dependencies = platform::di::Deps<IJsonConvertersProvider>;
    explicit DebugJsonSerializerSettingsProvider(
        const std::shared_ptr<IJsonConvertersProvider>& convertersProvider);

    const JsonSerializerSettings& GetSettings() const override { return settings_; }

private:
    JsonSerializerSettings settings_;
};

}  // namespace corvalla::shell::savegame::json
