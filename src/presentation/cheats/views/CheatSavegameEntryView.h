#pragma once

#include <memory>
#include <string>

#include "platform/ui/Label.h"
#include "platform/ui/UiElement.h"
#include "presentation/cheats/ICheatSavegameEntryView.h"
#include "presentation/ui_kit/views/ReactiveButton.h"
#include "presentation/ui_kit/views/WidgetBuilder.h"

namespace corvalla::presentation::cheats::views {

// One entry of the cheat savegames panel drawn: a wide button carrying the savegame's name.
// Made on its own; the panel's list takes it in.
class CheatSavegameEntryView final : public ICheatSavegameEntryView {
public:
    static constexpr float kHeight = 130.0f;

    explicit CheatSavegameEntryView(const ui_kit::views::WidgetBuilder& widgets);

    void SetName(const std::string& name) override { name_->SetText(name); }
    std::shared_ptr<ui_kit::IButton> LoadSavegameButton() const override { return button_; }

    const std::shared_ptr<platform::ui::UiElement>& Root() const { return root_; }
    const std::shared_ptr<ui_kit::views::ReactiveButton>& Button() const { return button_; }
    const std::shared_ptr<platform::ui::Label>& NameLabel() const { return name_; }

private:
    std::shared_ptr<platform::ui::UiElement> root_;
    std::shared_ptr<ui_kit::views::ReactiveButton> button_;
    std::shared_ptr<platform::ui::Label> name_;
};

}  // namespace corvalla::presentation::cheats::views
