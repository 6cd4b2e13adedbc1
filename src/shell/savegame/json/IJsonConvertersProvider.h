/*
 * Gives access to one shared converter list by reference; the settings providers copy the list and
 * share the converters in it.
 */
#pragma once

#include <memory>
#include <vector>

#include "shell/savegame/json/IJsonConverter.h"

namespace corvalla::shell::savegame::json {

class IJsonConvertersProvider {
public:
    virtual ~IJsonConvertersProvider() = default;
    // The converter list, built once.
    virtual const std::vector<std::shared_ptr<const IJsonConverter>>& GetConverters() const = 0;
};

}  // namespace corvalla::shell::savegame::json
