#pragma once

#include "foundation/savegame/IMigration.h"
#include "platform/di/Dependencies.h"

namespace corvalla::shell::savegame {

// Not a migration yet: the pattern to copy for the first one. The savegame version is 1 and
// MigrationsInstaller binds no migration, so nothing runs this class. It numbers itself 2 (the
// version its step leads to) and hands the "Data" view it is given back untouched. The first real
// migration fills Migrate in, raises CurrentSavegameVersionProvider::CurrentVersion to 2, is
// bound in MigrationsInstaller and comes with tests of what it changes.
class MigrationV2 final : public foundation::savegame::IMigration {
public:
    using Interfaces = platform::di::Interfaces<foundation::savegame::IMigration>;
    using Dependencies = platform::di::Deps<>;

    int Number() const override { return 2; }
    foundation::savegame::JsonMigrationObject Migrate(
        foundation::savegame::JsonMigrationObject savegameData) override {
        return savegameData;
    }
};

}  // namespace corvalla::shell::savegame
