#include "world/dining_room/AbstractTableQueueModel.h"

#include <algorithm>

#include "world/DisposeHandles.h"

namespace corvalla::world::dining_room {

AbstractTableQueueModel::AbstractTableQueueModel() {
    disposer_->Add(DisposeHandles::CompleteOnDispose(onTableQueued_));
}

void AbstractTableQueueModel::Enqueue(std::shared_ptr<interactions::ITableInteractionProvider> interaction) {
    if (!interaction || std::find(tableQueue_.begin(), tableQueue_.end(), interaction) != tableQueue_.end()) {
        return;
    }
    tableQueue_.push_back(std::move(interaction));
    // Raised after the table is in: a listener that dequeues inside the event finds it.
    onTableQueued_.OnNext(platform::rx::Unit{});
}

bool AbstractTableQueueModel::TryDequeue(std::shared_ptr<interactions::ITableInteractionProvider>& interaction) {
    if (tableQueue_.empty()) {
        interaction = nullptr;
        return false;
    }
    interaction = std::move(tableQueue_.front());
    tableQueue_.pop_front();
    return true;
}

}  // namespace corvalla::world::dining_room
