#pragma once

#include <memory>

#include "actors/waypoints/IWaypointSelectionProvider.h"
#include "platform/di/Dependencies.h"
#include "shell/services/random/IRandomNumberService.h"
#include "world/interactions/IRandomInteractionResolver.h"
#include "world/interactions/WaypointInteractionResolver.h"

namespace corvalla::world::interactions {

// The office's spots, where the manager strolls. Besides the first-fit search it picks a free
// spot at random, never the one it handed out last, so the manager keeps moving.
class ManageInteractionResolver final : public WaypointInteractionResolver,
                                        public IRandomInteractionResolver {
public:
    using Interfaces = platform::di::Interfaces<IInteractionResolver, IRandomInteractionResolver>;
    using Dependencies =
        platform::di::Deps<actors::waypoints::IWaypointSelectionProvider, DefaultInteractionModel::Factory,
                           shell::services::random::IRandomNumberService>;
    ManageInteractionResolver(
        const std::shared_ptr<actors::waypoints::IWaypointSelectionProvider>& waypointSelection,
        const std::shared_ptr<DefaultInteractionModel::Factory>& spotFactory,
        std::shared_ptr<shell::services::random::IRandomNumberService> randomNumberService);

    // Draws among the free spots that take the group, leaving out the last random pick; a failed
    // pick clears that exclusion. The plain first-fit search neither reads nor changes it.
    bool TryFindRandomInteraction(int capacity, std::shared_ptr<IInteractionProvider>& spot) override;

private:
    std::shared_ptr<shell::services::random::IRandomNumberService> randomNumberService_;
    std::shared_ptr<IInteractionProvider> lastRandomPick_;
};

}  // namespace corvalla::world::interactions
