#pragma once

#include <memory>
#include <vector>

#include "platform/di/Dependencies.h"
#include "shell/savegame/json/IJsonConvertersProvider.h"

namespace corvalla::shell::savegame::json {

// The savegame's converters, in this order: the integer vector, then the float vectors.
class JsonConvertersProvider final : public IJsonConvertersProvider {
public:
    using Interfaces = platform::di::Interfaces<IJsonConvertersProvider>;
    using Dependencies = platform::di::Deps<>;
    JsonConvertersProvider();

    const std::vector<std::shared_ptr<const IJsonConverter>>& GetConverters() const override {
        return converters_;
    }

private:
    std::vector<std::shared_ptr<const IJsonConverter>> converters_;
};

}  // namespace corvalla::shell::savegame::json
