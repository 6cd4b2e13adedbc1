/*
 * Keeps tables in first-in, first-out order, each at most once, and signals listeners when one is
 * added. Entries are weak, so dequeuing has to pass over tables that no longer exist.
 */
#include "world/dining_room/AbstractTableQueueModel.h"

#include <algorithm>

#include "world/DisposeHandles.h"

namespace corvalla::world::dining_room {

AbstractTableQueueModel::AbstractTableQueueModel() {
    disposer_->Add(DisposeHandles::CompleteOnDispose(onTableQueued_));
}

void AbstractTableQueueModel::Enqueue(std::shared_ptr<interactions::ITableInteractionProvider> interaction) {
    // An expired entry locks to null and so cannot match a live table.
    const bool queued =
        std::any_of(tableQueue_.begin(), tableQueue_.end(),
                    [&interaction](const Entry& entry) { return entry.lock() == interaction; });
    if (!interaction || queued) {
        return;
    }
    tableQueue_.push_back(interaction);
    // Raised after the table is in: a listener that dequeues inside the event finds it.
    onTableQueued_.OnNext(platform::rx::Unit{});
}

bool AbstractTableQueueModel::TryDequeue(
    std::shared_ptr<interactions::ITableInteractionProvider>& interaction) {
    while (!tableQueue_.empty()) {
        // Locking gives the caller a strong pointer. With an expired entry ahead of a live one,
        // the first is discarded, the second returned, and both leave the queue.
        interaction = tableQueue_.front().lock();
        tableQueue_.pop_front();
        if (interaction) {
            return true;
        }
    }
    interaction = nullptr;
    return false;
}

}  // namespace corvalla::world::dining_room
