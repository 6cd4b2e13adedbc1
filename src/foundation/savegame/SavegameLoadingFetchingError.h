#pragma once

#include <exception>
#include <memory>
#include <nlohmann/json.hpp>
#include <string_view>

#include "foundation/savegame/LoadError.h"

namespace corvalla::foundation::savegame {

// Getting the savegame's text or its version failed.
class SavegameLoadingFetchingError final : public LoadError {
public:
    // The local file could not be read (a missing file included). Reason Unknown.
    static std::shared_ptr<const SavegameLoadingFetchingError> ReadingError(std::exception_ptr exception);
    // The text is not a JSON object; the text is quoted whole. Reason JsonParsing.
    static std::shared_ptr<const SavegameLoadingFetchingError> JsonParsingError(std::exception_ptr exception,
                                                                                std::string_view json);
    // "Version" is missing, 0 or not a whole number; the object is quoted indented, the exception
    // follows only when reading the version threw. Reason NoVersion.
    static std::shared_ptr<const SavegameLoadingFetchingError> JsonWithoutAVersion(
        const nlohmann::ordered_json& jsonObject, std::exception_ptr exception);

private:
    SavegameLoadingFetchingError(LoadErrorReason reason, LoadErrorText text, std::exception_ptr exception)
        : LoadError(reason, std::move(text), std::move(exception)) {}
};

}  // namespace corvalla::foundation::savegame
