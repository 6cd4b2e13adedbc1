#pragma once

#include <memory>
#include <vector>

#include "world/interactions/IInteractionProvider.h"

namespace corvalla::world::interactions {

// The two rules by which finders pick a spot from their list.
struct InteractionSearch {
    // First fit: the first spot, in list order, that is available and takes at least capacity.
    template <class TSpot>
    static bool FirstFit(const std::vector<std::shared_ptr<TSpot>>& spots, int capacity,
                         std::shared_ptr<IInteractionProvider>& found) {
        for (const auto& spot : spots) {
            if (spot->IsAvailable() && spot->Capacity() >= capacity) {
                found = spot;
                return true;
            }
        }
        found = nullptr;
        return false;
    }

    // First available: as first fit, with the capacity ignored (queues and wash basins take a
    // group whatever its size).
    template <class TSpot>
    static bool FirstAvailable(const std::vector<std::shared_ptr<TSpot>>& spots,
                               std::shared_ptr<IInteractionProvider>& found) {
        for (const auto& spot : spots) {
            if (spot->IsAvailable()) {
                found = spot;
                return true;
            }
        }
        found = nullptr;
        return false;
    }
};

}  // namespace corvalla::world::interactions
