#pragma once

#include <memory>

#include "platform/di/Dependencies.h"
#include "presentation/cheats/AbstractCheatContainer.h"
#include "world/interactions/IInteractionSystem.h"

namespace corvalla::presentation::cheats {

// Cleans every dirty table at once.
class RestaurantCheatContainer final : public AbstractCheatContainer {
public:
    using Interfaces = platform::di::Interfaces<>;
    using Dependencies =
        platform::di::Deps<platform::engine::debug::IDebugOptions, foundation::lifetime::IDisposer,
                           world::interactions::IInteractionSystem>;
    RestaurantCheatContainer(std::shared_ptr<platform::engine::debug::IDebugOptions> options,
                             std::shared_ptr<foundation::lifetime::IDisposer> disposer,
                             std::shared_ptr<world::interactions::IInteractionSystem> interactionSystem);

    // Each dirty table's spot is left: it turns empty when the restaurant is open or the day is
    // before midday. InvalidOperationError when the table finder does not know the tables.
    void CleanAllTables();

private:
    std::shared_ptr<world::interactions::IInteractionSystem> interactionSystem_;
};

}  // namespace corvalla::presentation::cheats
