#pragma once

#include <memory>

#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"
#include "world/lobby/ILobbyInteractionProvider.h"

namespace corvalla::world::lobby {

// The first-in first-out queue of lobby spots whose groups wait for a host.
class ILobbyQueueProvider {
public:
    virtual ~ILobbyQueueProvider() = default;

    // One signal per enqueue.
    virtual platform::rx::Observable<platform::rx::Unit> OnInteractionQueued() const = 0;
    // Appends the spot (a spot may be in the queue more than once).
    virtual void Enqueue(std::shared_ptr<ILobbyInteractionProvider> spot) = 0;
    // The oldest entry; false and null when empty.
    virtual bool TryDequeue(std::shared_ptr<ILobbyInteractionProvider>& spot) = 0;
    // Removes every entry of the spot and keeps the others' order; no signal.
    virtual void Remove(const std::shared_ptr<ILobbyInteractionProvider>& spot) = 0;
};

}  // namespace corvalla::world::lobby
