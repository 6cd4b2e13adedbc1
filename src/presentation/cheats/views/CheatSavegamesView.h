#pragma once

#include <memory>
#include <vector>

#include "platform/tween/TweenRunner.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/VerticalList.h"
#include "presentation/cheats/ICheatSavegamesView.h"
#include "presentation/cheats/views/CheatSavegameEntryView.h"
#include "presentation/panels/views/PanelFrame.h"
#include "presentation/panels/views/PanelView.h"
#include "presentation/ui_kit/views/WidgetBuilder.h"

namespace corvalla::presentation::cheats::views {

// The cheat savegames panel drawn: the shared panel frame with a scrolling column of entries.
class CheatSavegamesView final : public panels::views::PanelView, public ICheatSavegamesView {
public:
    CheatSavegamesView(std::shared_ptr<platform::ui::UiSystem> ui,
                       std::shared_ptr<ui_kit::views::WidgetBuilder> widgets,
                       std::shared_ptr<platform::tween::TweenRunner> tweens);

    void Reset() override;
    // ArgumentNullError for an entry that was not made by the drawn entries' factory.
    void Add(const std::shared_ptr<ICheatSavegameEntryView>& entryView) override;

    const panels::views::PanelFrame& Frame() const { return *frame_; }
    // The entries in list order.
    const std::vector<std::shared_ptr<CheatSavegameEntryView>>& Entries() const { return entries_; }

private:
    explicit CheatSavegamesView(std::unique_ptr<panels::views::PanelFrame> frame);

    std::unique_ptr<panels::views::PanelFrame> frame_;
    std::shared_ptr<platform::ui::VerticalList> entriesParent_;
    std::vector<std::shared_ptr<CheatSavegameEntryView>> entries_;
};

}  // namespace corvalla::presentation::cheats::views
