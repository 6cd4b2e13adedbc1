#include "world/lobby/LobbyQueueModel.h"

#include <algorithm>

#include "world/DisposeHandles.h"

namespace corvalla::world::lobby {

LobbyQueueModel::LobbyQueueModel() { disposer_->Add(DisposeHandles::CompleteOnDispose(onInteractionQueued_)); }

void LobbyQueueModel::Enqueue(std::shared_ptr<ILobbyInteractionProvider> spot) {
    if (!spot) {
        return;
    }
    queue_.push_back(std::move(spot));
    onInteractionQueued_.OnNext(platform::rx::Unit{});
}

bool LobbyQueueModel::TryDequeue(std::shared_ptr<ILobbyInteractionProvider>& spot) {
    if (queue_.empty()) {
        spot = nullptr;
        return false;
    }
    spot = std::move(queue_.front());
    queue_.pop_front();
    return true;
}

void LobbyQueueModel::Remove(const std::shared_ptr<ILobbyInteractionProvider>& spot) {
    queue_.erase(std::remove(queue_.begin(), queue_.end(), spot), queue_.end());
}

}  // namespace corvalla::world::lobby
