#pragma once

#include <memory>

#include "platform/di/Dependencies.h"
#include "presentation/cheats/ICheatSavegameEntryViewFactory.h"
#include "presentation/ui_kit/views/WidgetBuilder.h"

namespace corvalla::presentation::cheats::views {

// Makes drawn entries of the cheat savegames panel; each entry's elements are destroyed when the
// bag it was made for ends.
class CheatSavegameEntryViewFactory final : public ICheatSavegameEntryViewFactory {
public:
    using Interfaces = platform::di::Interfaces<ICheatSavegameEntryViewFactory>;
    using Dependencies = platform::di::Deps<ui_kit::views::WidgetBuilder>;

    explicit CheatSavegameEntryViewFactory(std::shared_ptr<ui_kit::views::WidgetBuilder> widgets)
        : widgets_(std::move(widgets)) {}

    std::shared_ptr<ICheatSavegameEntryView> Instantiate(foundation::lifetime::IDisposer& disposer) override;

private:
    std::shared_ptr<ui_kit::views::WidgetBuilder> widgets_;
};

}  // namespace corvalla::presentation::cheats::views
