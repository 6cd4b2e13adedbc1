#pragma once

#include <memory>

#include "shell/savegame/ISavegameLoaderService.h"
#include "shell/services/preferences/IPreferences.h"

namespace corvalla::shell::savegame {

// How the savegame scene gets its Savegame (the installer binds it from this, when it is first
// asked for): the local savegame or a new game, whose id is then stored in the preference
// "SavegameId".
struct SavegameBinding {
    static std::shared_ptr<Savegame> BindSavegame(ISavegameLoaderService& loaderService,
                                                  services::preferences::IPreferences& preferences);
};

}  // namespace corvalla::shell::savegame
