/*
 * Offers the shared first-in, first-out table queue under the bill queue interface; the base class
 * supplies all behaviour, including the refusal of duplicates.
 */
#pragma once

#include "platform/di/Dependencies.h"
#include "world/dining_room/AbstractTableQueueModel.h"
#include "world/dining_room/IBillQueueProvider.h"

namespace corvalla::world::dining_room {

class BillQueueModel final : public AbstractTableQueueModel, public IBillQueueProvider {
public:
    using Interfaces = platform::di::Interfaces<IBillQueueProvider, ITableQueueProvider>;
    using Dependencies = platform::di::Deps<>;
};

}  // namespace corvalla::world::dining_room
