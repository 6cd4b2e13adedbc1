#pragma once

#include <memory>
#include <string>

#include "presentation/ui_kit/IButton.h"

namespace corvalla::presentation::cheats {

// One line of the cheat savegames panel: its label and the button that loads it.
class ICheatSavegameEntryView {
public:
    virtual ~ICheatSavegameEntryView() = default;

    virtual void SetName(const std::string& name) = 0;
    virtual std::shared_ptr<ui_kit::IButton> LoadSavegameButton() const = 0;
};

}  // namespace corvalla::presentation::cheats
