#pragma once

#include "foundation/savegame/IMigration.h"
#include "platform/di/Dependencies.h"

namespace corvalla::shell::savegame {

// The pattern of a migration step, for the day the savegame version goes to 2: it hands the
// "Data" node on unchanged. Not bound while the current version is 1.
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
