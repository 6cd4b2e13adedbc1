#pragma once

#include <map>
#include <memory>
#include <vector>

#include "actors/waypoints/Interaction.h"
#include "platform/di/Dependencies.h"
#include "world/interactions/IInteractionResolver.h"
#include "world/interactions/IInteractionSystem.h"
#include "world/interactions/IRandomInteractionResolver.h"

namespace corvalla::world::interactions {

// The finders of the game scene by kind, mapped once at construction from every bound finder.
class InteractionSystemModel final : public IInteractionSystem {
public:
    using Interfaces = platform::di::Interfaces<IInteractionSystem>;
    using Dependencies = platform::di::Deps<platform::di::List<IInteractionResolver>>;
    // Two finders of one kind are a wiring error: InvalidOperationError naming the kind.
    explicit InteractionSystemModel(const std::vector<std::shared_ptr<IInteractionResolver>>& resolvers);

    // ArgumentOutOfRangeError whose parameter name is "No IInteractionResolver found for <kind>"
    // ("No IRandomInteractionResolver found for <kind>") when the kind has no finder.
    std::shared_ptr<IInteractionResolver> GetResolver(
        actors::waypoints::Interaction interaction) const override;
    std::shared_ptr<IRandomInteractionResolver> GetRandomResolver(
        actors::waypoints::Interaction interaction) const override;

private:
    std::map<actors::waypoints::Interaction, std::shared_ptr<IInteractionResolver>> resolvers_;
    std::map<actors::waypoints::Interaction, std::shared_ptr<IRandomInteractionResolver>> randomResolvers_;
};

}  // namespace corvalla::world::interactions
