/*
 * Parses the savegame text again, now into a document that migrations can edit, and pairs it with
 * the version already read. Failures become a rejected promise, not an exception.
 */
#include "foundation/savegame/MigrationObjectCreator.h"

#include <exception>
#include <string>

#include "foundation/savegame/SavegameJsonText.h"
#include "foundation/savegame/SavegameLoadingMigrationError.h"
#include "platform/core/Errors.h"

namespace corvalla::foundation::savegame {

LoadPromise<MigrationObject> MigrationObjectCreator::Create(const SavegameJsonObject& savegameJsonObject) {
    using promises::Promise;
    try {
        SavegameJsonText::Json root = SavegameJsonText::Parse(savegameJsonObject.JsonString());
        // Valid JSON such as [1] parses without error, so it is turned away here with "not JSON
        // array" and takes the same rejection path as broken text.
        if (!root.is_object()) {
            throw platform::core::ArgumentError(std::string("A savegame must be a JSON object, not JSON ") +
                                                root.type_name() + ".");
        }
        return Promise::Resolve<MigrationObject, LoadErrorPtr>(
            MigrationObject(JsonMigrationObject(std::move(root)), savegameJsonObject.Version()));
    } catch (...) {
        return Promise::Reject<MigrationObject, LoadErrorPtr>(
            SavegameLoadingMigrationError::JsonMigrationConversionFailed(std::current_exception()));
    }
}

}  // namespace corvalla::foundation::savegame
