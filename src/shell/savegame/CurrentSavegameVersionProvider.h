#pragma once

#include "foundation/savegame/ICurrentSavegameVersionProvider.h"
#include "platform/di/Dependencies.h"

namespace corvalla::shell::savegame {

// The savegame version this build writes and the highest it reads. Raising it needs a migration
// to the new number (see MigrationV2).
class CurrentSavegameVersionProvider final : public foundation::savegame::ICurrentSavegameVersionProvider {
public:
    using Interfaces = platform::di::Interfaces<foundation::savegame::ICurrentSavegameVersionProvider>;
    using Dependencies = platform::di::Deps<>;

    static constexpr int CurrentVersion = 1;

    int Version() const override { return CurrentVersion; }
};

}  // namespace corvalla::shell::savegame
