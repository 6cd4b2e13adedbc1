/*
 * Draws the savegames panel as a vertical scroll area inside a panel frame. Entries made elsewhere
 * are handed to Add, which hangs them under the list and remembers them; Reset destroys them and
 * empties the list for the next filling.
 */
#include "presentation/cheats/views/CheatSavegamesView.h"

#include "platform/core/Errors.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"

namespace corvalla::presentation::cheats::views {

using platform::ui::RectTransform;

// The frame is made first and passed to the private constructor, because the PanelView base
// already needs the frame's behaviour.
CheatSavegamesView::CheatSavegamesView(std::shared_ptr<platform::ui::UiSystem> ui,
                                       std::shared_ptr<ui_kit::views::WidgetBuilder> widgets,
                                       std::shared_ptr<platform::tween::TweenRunner> tweens)
    : CheatSavegamesView(std::make_unique<panels::views::PanelFrame>(
          *ui, *widgets, std::move(tweens), "CheatSavegamesPanel", "Savegames",
          platform::core::Vector2{900.0f, 1300.0f})) {}

// Bases are initialised before members, so frame->Behaviour() is read before the pointer is moved
// into frame_.
CheatSavegamesView::CheatSavegamesView(std::unique_ptr<panels::views::PanelFrame> frame)
    : PanelView("CheatSavegamesPanel", frame->Behaviour()), frame_(std::move(frame)) {
    auto scroll = frame_->Content().CreateChild<platform::ui::ScrollRect>("Entries");
    scroll->SetTransform(RectTransform::Stretch(40.0f, 40.0f, 40.0f, 40.0f));
    scroll->SetHorizontal(false);
    entriesParent_ = scroll->CreateChild<platform::ui::VerticalList>("EntriesParent");
    // Stretched across the width but pinned to the top edge, with the pivot there too, so the list
    // grows downwards as entries raise its height.
    RectTransform top = RectTransform::Stretch();
    top.anchorMin = {0.0f, 1.0f};
    top.pivot = {0.5f, 1.0f};
    entriesParent_->SetTransform(top);
    entriesParent_->SetFitHeightToContent(true);
    entriesParent_->SetSpacing(24.0f);
    scroll->SetContent(entriesParent_);
}

void CheatSavegamesView::Reset() {
    for (const auto& entry : entries_) {
        entry->Root()->Destroy();
    }
    entries_.clear();
}

void CheatSavegamesView::Add(const std::shared_ptr<ICheatSavegameEntryView>& entryView) {
    // A null entry fails the cast just like one of another class, and the throw comes before the
    // list changes.
    auto drawn = std::dynamic_pointer_cast<CheatSavegameEntryView>(entryView);
    if (drawn == nullptr) {
        throw platform::core::ArgumentNullError("entryView");
    }
    entriesParent_->AddChild(drawn->Root());
    entries_.push_back(std::move(drawn));
}

}  // namespace corvalla::presentation::cheats::views
