/*
 * Loads the local savegame first and then stores its id in the preferences, so the stored id
 * follows whichever savegame the load returned.
 */
#include "shell/savegame/SavegameBinding.h"

namespace corvalla::shell::savegame {

std::shared_ptr<Savegame> SavegameBinding::BindSavegame(ISavegameLoaderService& loaderService,
                                                        services::preferences::IPreferences& preferences) {
    auto savegame = loaderService.LoadLocal();
    preferences.SetSavegameId(savegame->Id);
    return savegame;
}

}  // namespace corvalla::shell::savegame
