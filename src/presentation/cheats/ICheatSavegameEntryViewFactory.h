#pragma once

#include <memory>

#include "foundation/lifetime/IDisposer.h"
#include "presentation/cheats/ICheatSavegameEntryView.h"

namespace corvalla::presentation::cheats {

// Makes the entries of the cheat savegames panel; each is destroyed when the given bag ends (at
// once when it has ended already).
class ICheatSavegameEntryViewFactory {
public:
    virtual ~ICheatSavegameEntryViewFactory() = default;
    virtual std::shared_ptr<ICheatSavegameEntryView> Instantiate(
        foundation::lifetime::IDisposer& disposer) = 0;
};

}  // namespace corvalla::presentation::cheats
