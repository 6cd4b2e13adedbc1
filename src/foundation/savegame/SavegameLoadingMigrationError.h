#pragma once

#include <exception>
#include <memory>

#include "foundation/savegame/JsonMigrationObject.h"
#include "foundation/savegame/LoadError.h"

namespace corvalla::foundation::savegame {

// Turning the savegame into a migration object, or migrating it, failed.
class SavegameLoadingMigrationError final : public LoadError {
public:
    // The text could not be parsed into a migration object. The exception is kept (Exception())
    // but not written out. Reason JsonMigrationObjectCreation.
    static std::shared_ptr<const SavegameLoadingMigrationError> JsonMigrationConversionFailed(
        std::exception_ptr exception);

    // A migration step failed. The text shows the inner exception when there is one; otherwise
    // the exception itself followed by the document as it stood at the failure.
    // Reason MigrationError.
    static std::shared_ptr<const SavegameLoadingMigrationError> ErrorWhileMigrating(
        int fromVersion, int toVersion, std::exception_ptr exception, const JsonMigrationObject& migrated);

    // Reason SavegameVersionTooHigh.
    static std::shared_ptr<const SavegameLoadingMigrationError> SavegameVersionTooHigh(int fromVersion,
                                                                                       int toVersion);

private:
    SavegameLoadingMigrationError(LoadErrorReason reason, std::exception_ptr exception, const LoadErrorText& text)
        : LoadError(reason, std::move(exception), text) {}
};

}  // namespace corvalla::foundation::savegame
