#pragma once

namespace corvalla::foundation::savegame {

// The savegame version this build writes and migrates up to.
class ICurrentSavegameVersionProvider {
public:
    virtual ~ICurrentSavegameVersionProvider() = default;
    virtual int Version() const = 0;
};

}  // namespace corvalla::foundation::savegame
