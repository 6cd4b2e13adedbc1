#pragma once

#include <memory>

#include "presentation/cheats/ICheatSavegameEntryView.h"
#include "presentation/panels/IPanelView.h"

namespace corvalla::presentation::cheats {

// The debug builds' panel of prepared savegames (features ask for the panel by this type).
class ICheatSavegamesView : public virtual panels::IPanelView {
public:
    // Destroys every entry the list holds.
    virtual void Reset() = 0;
    // Places the entry last in the list, laid out as the list's own.
    virtual void Add(const std::shared_ptr<ICheatSavegameEntryView>& entryView) = 0;
};

}  // namespace corvalla::presentation::cheats
