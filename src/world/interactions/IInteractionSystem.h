#pragma once

#include <memory>

#include "actors/waypoints/Interaction.h"
#include "world/interactions/IInteractionResolver.h"
#include "world/interactions/IRandomInteractionResolver.h"

namespace corvalla::world::interactions {

// The registry of the spot finders by interaction kind; asked while behaviour trees are built.
class IInteractionSystem {
public:
    virtual ~IInteractionSystem() = default;

    // ArgumentOutOfRangeError when no finder is registered for the kind.
    virtual std::shared_ptr<IInteractionResolver> GetResolver(
        actors::waypoints::Interaction interaction) const = 0;
    virtual std::shared_ptr<IRandomInteractionResolver> GetRandomResolver(
        actors::waypoints::Interaction interaction) const = 0;
};

}  // namespace corvalla::world::interactions
