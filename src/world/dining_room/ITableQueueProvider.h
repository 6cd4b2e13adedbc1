#pragma once

#include <memory>

#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"
#include "world/interactions/ITableInteractionProvider.h"

namespace corvalla::world::dining_room {

// A first-in first-out queue of tables waiting for one kind of work; a table is in it at most
// once. Staff that find it empty wait for OnTableQueued instead of polling.
class ITableQueueProvider {
public:
    virtual ~ITableQueueProvider() = default;

    // One element per table added, raised once the table is in the queue.
    virtual platform::rx::Observable<platform::rx::Unit> OnTableQueued() const = 0;
    // Appends the table unless it is already queued (then nothing happens).
    virtual void Enqueue(std::shared_ptr<interactions::ITableInteractionProvider> interaction) = 0;
    // Takes the oldest table; false and null when the queue is empty.
    virtual bool TryDequeue(std::shared_ptr<interactions::ITableInteractionProvider>& interaction) = 0;
    // Removes every table without an event; the tables are not told.
    virtual void Clear() = 0;
};

}  // namespace corvalla::world::dining_room
