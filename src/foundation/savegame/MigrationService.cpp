/*
 * Holds the migrations by number and runs the ones between a savegame's stored version and the
 * current one, in rising order. The constructor checks that the chain has no gaps, so a missing
 * step shows at startup and not at a player's load. Migrate passes each step's result to the next
 * and turns exceptions into a rejection.
 */
#include "foundation/savegame/MigrationService.h"

#include <fmt/format.h>

#include <exception>
#include <utility>

#include "foundation/savegame/SavegameLoadingMigrationError.h"
#include "platform/core/Errors.h"

namespace corvalla::foundation::savegame {

MigrationService::MigrationService(
    std::vector<std::shared_ptr<IMigration>> migrations,
    std::shared_ptr<ICurrentSavegameVersionProvider> currentSavegameVersionProvider)
    : currentSavegameVersionProvider_(std::move(currentSavegameVersionProvider)) {
    for (auto& migration : migrations) {
        if (!migration) {
            throw platform::core::ArgumentNullError("migrations");
        }
        // The number is read before the pointer is moved into the map, because the error message
        // below still needs it.
        const int number = migration->Number();
        if (!migrations_.emplace(number, std::move(migration)).second) {
            throw platform::core::InvalidOperationError(
                fmt::format("Two savegame migrations have the number {0}.", number));
        }
    }
    for (int k = FirstMigration; k <= currentSavegameVersionProvider_->Version(); ++k) {
        if (!migrations_.contains(k)) {
            throw platform::core::InvalidOperationError(fmt::format(
                "Not all Migration scripts where provided for the current version missing {0}", k));
        }
    }
}

LoadPromise<SavegameJsonObject> MigrationService::Migrate(const MigrationObject& migrationObject) {
    using promises::Promise;
    const int fromVersion = migrationObject.Version();
    const int toVersion = currentSavegameVersionProvider_->Version();
    JsonMigrationObject root = migrationObject.JsonMigrationObject();
    try {
        JsonMigrationObject data = root["Data"];
        // Stored version 1 and current version 3 run steps 2 and 3; equal versions run none. The
        // counter is wider than int so that adding 1 to the largest int cannot overflow.
        for (long long k = static_cast<long long>(fromVersion) + 1; k <= toVersion; ++k) {
            data = MigrationTo(k).Migrate(data);
            // Set only after the step succeeds, so on a failure the root handed to the error
            // carries the number of the last finished step.
            root.Set("Version", k);
        }
        // A step may return a different node than it was given, so the final one is stored back
        // under "Data".
        root.Set("Data", data);
        return Promise::Resolve<SavegameJsonObject, LoadErrorPtr>(
            SavegameJsonObject(toVersion, root.ToString()));
    } catch (...) {
        return Promise::Reject<SavegameJsonObject, LoadErrorPtr>(
            SavegameLoadingMigrationError::ErrorWhileMigrating(fromVersion, toVersion,
                                                               std::current_exception(), root));
    }
}

IMigration& MigrationService::MigrationTo(long long version) const {
    // The cast loses nothing, since Migrate only asks for versions above one int and up to
    // another.
    const auto found = migrations_.find(static_cast<int>(version));
    if (found == migrations_.end()) {
        throw platform::core::InvalidOperationError(
            fmt::format("There is no savegame migration to version {0}.", version));
    }
    return *found->second;
}

}  // namespace corvalla::foundation::savegame
