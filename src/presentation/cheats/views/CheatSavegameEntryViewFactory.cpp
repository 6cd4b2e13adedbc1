/*
 * Makes a savegame entry and ties its elements to the caller's disposer, which destroys the
 * entry's root on disposal.
 */
#include "presentation/cheats/views/CheatSavegameEntryViewFactory.h"

#include "foundation/lifetime/DisposerExtensionsUtil.h"
#include "presentation/cheats/views/CheatSavegameEntryView.h"

namespace corvalla::presentation::cheats::views {

std::shared_ptr<ICheatSavegameEntryView> CheatSavegameEntryViewFactory::Instantiate(
    foundation::lifetime::IDisposer& disposer) {
    auto entry = std::make_shared<CheatSavegameEntryView>(*widgets_);
    // Held weakly, so the disposal callback does not itself keep the root alive.
    std::weak_ptr<platform::ui::UiElement> root = entry->Root();
    foundation::lifetime::DisposerExtensionsUtil::OnDisposal(disposer, [root] {
        // The panel's Reset may have destroyed the root before the disposer ends, so a second
        // Destroy is avoided.
        if (auto element = root.lock(); element && !element->IsDestroyed()) {
            element->Destroy();
        }
    });
    return entry;
}

}  // namespace corvalla::presentation::cheats::views
