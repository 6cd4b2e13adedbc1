/*
 * Turns three failures of getting a savegame's text or its version into shared, immutable errors.
 * Each factory composes its message, then hands it to the private constructor with the caught
 * exception and a reason that callers can branch on.
 */
#include "foundation/savegame/SavegameLoadingFetchingError.h"

namespace corvalla::foundation::savegame {

std::shared_ptr<const SavegameLoadingFetchingError> SavegameLoadingFetchingError::ReadingError(
    std::exception_ptr exception) {
    // A plain new is used because std::make_shared has no access to the private constructor.
    return std::shared_ptr<const SavegameLoadingFetchingError>(new SavegameLoadingFetchingError(
        LoadErrorReason::Unknown, LoadErrorText("Error when reading the local file:"), std::move(exception)));
}

std::shared_ptr<const SavegameLoadingFetchingError> SavegameLoadingFetchingError::JsonParsingError(
    std::exception_ptr exception, std::string_view json) {
    LoadErrorText text("Error when parsing JSON string: ");
    text.AppendQuote(json);
    return std::shared_ptr<const SavegameLoadingFetchingError>(
        new SavegameLoadingFetchingError(LoadErrorReason::JsonParsing, std::move(text), std::move(exception)));
}

std::shared_ptr<const SavegameLoadingFetchingError> SavegameLoadingFetchingError::JsonWithoutAVersion(
    const nlohmann::ordered_json& jsonObject, std::exception_ptr exception) {
    LoadErrorText text("The parsed JSON object did not contain any valid version information: ");
    // Parsing has succeeded by now, so the node is quoted rather than the raw string.
    text.AppendQuotedNode(jsonObject);
    return std::shared_ptr<const SavegameLoadingFetchingError>(
        new SavegameLoadingFetchingError(LoadErrorReason::NoVersion, std::move(text), std::move(exception)));
}

}  // namespace corvalla::foundation::savegame
