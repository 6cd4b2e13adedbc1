/*
 * Builds one savegame entry, 760 wide and kHeight (130) high: a root element, a button stretched
 * over it and a label for the name.
 */
#include "presentation/cheats/views/CheatSavegameEntryView.h"

#include "platform/ui/RectTransform.h"

namespace corvalla::presentation::cheats::views {

using platform::ui::RectTransform;

CheatSavegameEntryView::CheatSavegameEntryView(const ui_kit::views::WidgetBuilder& widgets)
    : root_(std::make_shared<platform::ui::UiElement>("CheatSavegameEntry")) {
    root_->SetTransform(RectTransform::At({0.5f, 1.0f}, {760.0f, kHeight}));
    button_ = widgets.AddButton(*root_, "LoadSavegameButton", RectTransform::Stretch(), "button/mustard");
    // The label is a child of the button, not of the root, so it is laid out within the button.
    name_ = widgets.AddLabel(*button_, "Name", RectTransform::Stretch(24.0f, 0.0f, 24.0f, 0.0f), 48.0f,
                             platform::core::Color::White(), true);
}

}  // namespace corvalla::presentation::cheats::views
