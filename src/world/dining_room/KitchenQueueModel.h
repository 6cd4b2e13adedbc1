/*
 * Takes its queue behaviour from AbstractTableQueueModel and adds only a type of its own, under
 * which the container can hand out the kitchen's queue.
 */
#pragma once

#include "platform/di/Dependencies.h"
#include "world/dining_room/AbstractTableQueueModel.h"
#include "world/dining_room/IKitchenQueueProvider.h"

namespace corvalla::world::dining_room {

class KitchenQueueModel final : public AbstractTableQueueModel, public IKitchenQueueProvider {
public:
    using Interfaces = platform::di::Interfaces<IKitchenQueueProvider, ITableQueueProvider>;
    using Dependencies = platform::di::Deps<>;
};

}  // namespace corvalla::world::dining_room
