#pragma once

#include <memory>

#include "actors/waypoints/Interaction.h"
#include "world/interactions/IInteractionProvider.h"

namespace corvalla::world::interactions {

// Finds a free spot of one interaction kind. Finders never claim what they find: the actor that
// asked calls Occupy at once. Every finder builds its spot list once and never changes it.
class IInteractionResolver {
public:
    virtual ~IInteractionResolver() = default;

    virtual actors::waypoints::Interaction Interaction() const = 0;
    // capacity is the size of the acting group. Returns true and sets spot, or false and null.
    virtual bool TryFindInteraction(int capacity, std::shared_ptr<IInteractionProvider>& spot) = 0;
};

}  // namespace corvalla::world::interactions
