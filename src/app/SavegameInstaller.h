#pragma once

#include "platform/di/Context.h"

namespace corvalla::app {

// The savegame scene's savegame and its save scheduler:
//   1. Savegame, as itself and ISavegame, single: read (or made new) when first asked for, its
//      Id then stored in the preference "SavegameId";
//   2. SavegameScheduler (ISavegameScheduler, ISavegameReplacerService), single and non-lazy:
//      its pause, quit and 5-second saves start with the scene even when nothing else of the
//      scene asks for the scheduler, so saving never depends on which features are bound.
class SavegameInstaller {
public:
    void InstallBindings(platform::di::Context& context);
};

}  // namespace corvalla::app
