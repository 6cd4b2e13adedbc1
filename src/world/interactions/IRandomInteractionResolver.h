#pragma once

#include <memory>

#include "world/interactions/IInteractionResolver.h"

namespace corvalla::world::interactions {

// A finder that can also pick one of its free spots at random.
class IRandomInteractionResolver : public virtual IInteractionResolver {
public:
    virtual bool TryFindRandomInteraction(int capacity, std::shared_ptr<IInteractionProvider>& spot) = 0;
};

}  // namespace corvalla::world::interactions
