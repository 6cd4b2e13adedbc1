#pragma once

#include "platform/di/Context.h"

namespace corvalla::app {

// The savegame migrations (IMigration), one binding per version step. The current version is 1,
// so there is none yet; a version 2 binds its MigrationV2 here.
class MigrationsInstaller {
public:
    void InstallBindings(platform::di::Context&) {}
};

}  // namespace corvalla::app
