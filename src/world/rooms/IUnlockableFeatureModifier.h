#pragma once

namespace corvalla::world::rooms {

// Unlocking a room or a table. The flag is written into the savegame record at once.
class IUnlockableFeatureModifier {
public:
    virtual ~IUnlockableFeatureModifier() = default;

    // Sets the flag without any price; false locks again.
    virtual void SetIsUnlocked(bool value) = 0;
    // A room pays its price first; a table is paid for by the table unlocks.
    virtual void Unlock() = 0;
};

}  // namespace corvalla::world::rooms
