/*
 * Passes waiting lobby spots from the guests' side to the hosts' side. Enqueue appends a spot and
 * signals subscribers, who can then ask TryDequeue for the oldest spot that still exists. The
 * signal carries no spot, so a subscriber must be ready to find the queue already emptied by
 * another.
 */
#pragma once

#include <deque>
#include <memory>

#include "foundation/lifetime/AbstractDisposableFeature.h"
#include "foundation/lifetime/IDisposer.h"
#include "platform/di/Dependencies.h"
#include "platform/rx/Subject.h"
#include "world/lobby/ILobbyQueueProvider.h"

namespace corvalla::world::lobby {

// Does not own its spots (the lobby finder does, and each spot holds the queue): a spot gone
// meanwhile is skipped.
class LobbyQueueModel final : public foundation::lifetime::AbstractDisposableFeature,
                              public ILobbyQueueProvider {
public:
    using Interfaces = platform::di::Interfaces<ILobbyQueueProvider>;
    using Dependencies = platform::di::Deps<>;
    using PostInject = platform::di::Deps<foundation::lifetime::IDisposer>;
    LobbyQueueModel();

    platform::rx::Observable<platform::rx::Unit> OnInteractionQueued() const override {
        return onInteractionQueued_.AsObservable();
    }
    void Enqueue(std::shared_ptr<ILobbyInteractionProvider> spot) override;
    bool TryDequeue(std::shared_ptr<ILobbyInteractionProvider>& spot) override;
    void Remove(const std::shared_ptr<ILobbyInteractionProvider>& spot) override;

private:
    // Its size can exceed the number of waiting spots: duplicates are kept, and an expired entry
    // can stay until TryDequeue reaches it.
    std::deque<std::weak_ptr<ILobbyInteractionProvider>> queue_;
    // Private, so that signals come from Enqueue; others get the observable.
    platform::rx::Subject<platform::rx::Unit> onInteractionQueued_;
};

}  // namespace corvalla::world::lobby
