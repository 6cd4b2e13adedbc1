/*
 * Builds the converter list at construction. The two converters accept different types, so their
 * order does not change which one is found.
 */
#include "shell/savegame/json/JsonConvertersProvider.h"

#include "shell/savegame/json/JsonIntVectorConverter.h"
#include "shell/savegame/json/JsonVectorConverter.h"

namespace corvalla::shell::savegame::json {

JsonConvertersProvider::JsonConvertersProvider()
    : converters_{std::make_shared<JsonIntVectorConverter>(), std::make_shared<JsonVectorConverter>()} {}

}  // namespace corvalla::shell::savegame::json
