/*
 * Turns the restaurant's change from open to closed into one pass over the injected table queues:
 * Initialize subscribes and leaves the subscription to the disposer, and EndDay does the clearing.
 */
#include "world/dining_room/TableQueueCleanupModel.h"

#include "foundation/reactive/ReactivePropertyExtensions.h"
#include "foundation/reactive/ReactiveStreamExtensions.h"
#include "world/dining_room/ICleaningQueueProvider.h"

namespace corvalla::world::dining_room {

TableQueueCleanupModel::TableQueueCleanupModel(
    std::shared_ptr<restaurant::IRestaurantProvider> restaurantProvider,
    std::vector<std::shared_ptr<ITableQueueProvider>> tableQueueProviders)
    : restaurantProvider_(std::move(restaurantProvider)),
      tableQueueProviders_(std::move(tableQueueProviders)) {}

void TableQueueCleanupModel::Initialize() {
    disposer_->Add(foundation::reactive::ReactivePropertyExtensions::SubscribeBlind(
        foundation::reactive::ReactiveStreamExtensions::IfSwitchedToFalse(restaurantProvider_->IsOpen()),
        [this] { EndDay(); }));
}

void TableQueueCleanupModel::EndDay() {
    for (const auto& queue : tableQueueProviders_) {
        // The cast tells the queues apart at run time, so a new kind of queue is cleared unless it
        // implements ICleaningQueueProvider.
        if (!std::dynamic_pointer_cast<ICleaningQueueProvider>(queue)) {
            queue->Clear();
        }
    }
}

}  // namespace corvalla::world::dining_room
