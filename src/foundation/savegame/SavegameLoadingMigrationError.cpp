/*
 * Builds the errors for a migration that could not begin, broke off midway or met a version that
 * is too high. The factories differ in how much of the cause reaches the message, from a fixed
 * sentence to the exception text plus the document.
 */
#include "foundation/savegame/SavegameLoadingMigrationError.h"

namespace corvalla::foundation::savegame {

std::shared_ptr<const SavegameLoadingMigrationError> SavegameLoadingMigrationError::JsonMigrationConversionFailed(
    std::exception_ptr exception) {
    return std::shared_ptr<const SavegameLoadingMigrationError>(new SavegameLoadingMigrationError(
        LoadErrorReason::JsonMigrationObjectCreation, std::move(exception),
        LoadErrorText("Tried to migrate a savegame, but the JsonMigrationObject could not get created.")));
}

std::shared_ptr<const SavegameLoadingMigrationError> SavegameLoadingMigrationError::ErrorWhileMigrating(
    int fromVersion, int toVersion, std::exception_ptr exception, const JsonMigrationObject& migrated) {
    auto text = LoadErrorText::Format("Migration failed while migrating from version {0} to {1}.\r\n",
                                      fromVersion, toVersion);
    // A null result means that nothing is nested; the exception then describes itself and the
    // document is added as context.
    const std::exception_ptr inner = LoadErrorText::InnerException(exception);
    text.AppendQuote(LoadErrorText::ExceptionText(inner ? inner : exception));
    if (!inner) {
        text.Append("\r\n");
        // Rendering the document can throw as well; a note takes its place so that the migration
        // failure is still the one reported.
        try {
            text.AppendQuotedNode(migrated.Node());
        } catch (const std::exception&) {
            text.Append("(the migrated document could not be shown)");
        }
    }
    // The outer exception is stored even when the message shows the inner one. It is moved only
    // here, after its last use above.
    return std::shared_ptr<const SavegameLoadingMigrationError>(
        new SavegameLoadingMigrationError(LoadErrorReason::MigrationError, std::move(exception), text));
}

std::shared_ptr<const SavegameLoadingMigrationError> SavegameLoadingMigrationError::SavegameVersionTooHigh(
    int fromVersion, int toVersion) {
    return std::shared_ptr<const SavegameLoadingMigrationError>(new SavegameLoadingMigrationError(
        LoadErrorReason::SavegameVersionTooHigh, nullptr,
        LoadErrorText::Format("Tried to migrate a savegame of version {0}, but max client version is {1}.",
                              fromVersion, toVersion)));
}

}  // namespace corvalla::foundation::savegame
