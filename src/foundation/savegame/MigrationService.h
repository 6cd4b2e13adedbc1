#pragma once

#include <map>
#include <memory>
#include <vector>

#include "foundation/savegame/ICurrentSavegameVersionProvider.h"
#include "foundation/savegame/IMigration.h"
#include "foundation/savegame/IMigrationService.h"
#include "platform/di/Dependencies.h"

namespace corvalla::foundation::savegame {

// Migrates a savegame's "Data" step by step from its stored version to the current one, then
// hands on the whole document as indented text (also when no step ran).
class MigrationService final : public IMigrationService {
public:
    // The first version that needs a migration: version 1 is where savegames began.
    static constexpr int FirstMigration = 2;

    using Dependencies = platform::di::Deps<platform::di::List<IMigration>, ICurrentSavegameVersionProvider>;

    // Throws core::InvalidOperationError when two migrations share a number or a step from
    // FirstMigration up to the current version has none.
    MigrationService(std::vector<std::shared_ptr<IMigration>> migrations,
                     std::shared_ptr<ICurrentSavegameVersionProvider> currentSavegameVersionProvider);

    LoadPromise<SavegameJsonObject> Migrate(const MigrationObject& migrationObject) override;

private:
    IMigration& MigrationTo(long long version) const;

    std::map<int, std::shared_ptr<IMigration>> migrations_;
    std::shared_ptr<ICurrentSavegameVersionProvider> currentSavegameVersionProvider_;
};

}  // namespace corvalla::foundation::savegame
