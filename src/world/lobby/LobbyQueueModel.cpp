/*
 * Keeps waiting lobby spots in order of arrival and signals when one is added.
 */
#include "world/lobby/LobbyQueueModel.h"

#include <algorithm>

#include "world/DisposeHandles.h"

namespace corvalla::world::lobby {

LobbyQueueModel::LobbyQueueModel() {
    disposer_->Add(DisposeHandles::CompleteOnDispose(onInteractionQueued_));
}

void LobbyQueueModel::Enqueue(std::shared_ptr<ILobbyInteractionProvider> spot) {
    // A null spot is dropped without a signal.
    if (!spot) {
        return;
    }
    queue_.push_back(std::move(spot));
    // Sent after the append, so a subscriber that dequeues at once finds the entry.
    onInteractionQueued_.OnNext(platform::rx::Unit{});
}

bool LobbyQueueModel::TryDequeue(std::shared_ptr<ILobbyInteractionProvider>& spot) {
    while (!queue_.empty()) {
        spot = queue_.front().lock();
        // Popped whether or not the spot still exists, which clears expired entries on the way.
        queue_.pop_front();
        if (spot) {
            return true;
        }
    }
    spot = nullptr;
    return false;
}

void LobbyQueueModel::Remove(const std::shared_ptr<ILobbyInteractionProvider>& spot) {
    // With A, B, A queued, removing A leaves B. Expired entries lock to null, so a null argument
    // removes those.
    std::erase_if(queue_, [&spot](const auto& entry) { return entry.lock() == spot; });
}

}  // namespace corvalla::world::lobby
