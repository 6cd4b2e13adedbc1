/*
 * Puts a "CleanAllTables" button among the debug options. Pressing it asks the interaction system
 * for the table resolver, collects the tables whose state is Dirty and then has each of those
 * leave.
 */
#include "presentation/cheats/RestaurantCheatContainer.h"

#include <vector>

#include "platform/core/Errors.h"
#include "world/dining_room/ITableInteractionResolver.h"

namespace corvalla::presentation::cheats {

RestaurantCheatContainer::RestaurantCheatContainer(
    std::shared_ptr<platform::engine::debug::IDebugOptions> options,
    std::shared_ptr<foundation::lifetime::IDisposer> disposer,
    std::shared_ptr<world::interactions::IInteractionSystem> interactionSystem)
    : AbstractCheatContainer(*options, "Restaurant", *disposer),
      interactionSystem_(std::move(interactionSystem)) {
    Options().AddButton(
        "CleanAllTables", [this] { CleanAllTables(); }, 10);
}

void RestaurantCheatContainer::CleanAllTables() {
    auto resolver = std::dynamic_pointer_cast<world::dining_room::ITableInteractionResolver>(
        interactionSystem_->GetResolver(actors::waypoints::Interaction::Table));
    // The cast gives null for a missing resolver as well as for one of another type, so both end
    // here, before a table is touched.
    if (resolver == nullptr) {
        throw platform::core::InvalidOperationError("The resolver of the tables is not a table resolver");
    }
    // Gathered first: leaving a table changes its state while the list is walked.
    std::vector<std::shared_ptr<world::interactions::ITableInteractionProvider>> dirty;
    for (const auto& table : resolver->GetAllInteractions()) {
        // Tables in other states stay out of the list; with none dirty, the second loop does
        // nothing.
        if (table->State().Value() == world::interactions::TableInteractionState::Dirty) {
            dirty.push_back(table);
        }
    }
    for (const auto& table : dirty) {
        table->Leave();
    }
}

}  // namespace corvalla::presentation::cheats
