#pragma once

namespace corvalla::foundation::savegame {

// The object the game saves: its whole persistent state (the game's Savegame).
class ISavegame {
public:
    virtual ~ISavegame() = default;
};

}  // namespace corvalla::foundation::savegame
