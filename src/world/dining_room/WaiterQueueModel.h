/*
 * Gives the waiter queue a type of its own, with its behaviour inherited from
 * AbstractTableQueueModel.
 */
#pragma once

#include "platform/di/Dependencies.h"
#include "world/dining_room/AbstractTableQueueModel.h"
#include "world/dining_room/IWaiterQueueProvider.h"

namespace corvalla::world::dining_room {

// Being offered as ITableQueueProvider too, it reaches TableQueueCleanupModel in the list of
// queues.
class WaiterQueueModel final : public AbstractTableQueueModel, public IWaiterQueueProvider {
public:
    using Interfaces = platform::di::Interfaces<IWaiterQueueProvider, ITableQueueProvider>;
    using Dependencies = platform::di::Deps<>;
};

}  // namespace corvalla::world::dining_room
