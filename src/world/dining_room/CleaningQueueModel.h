/*
 * Offers the shared table queue under the cleaning queue interface, which the cleaning room fills
 * with dirty tables; ordering and duplicate handling come from the base class.
 */
#pragma once

#include "platform/di/Dependencies.h"
#include "world/dining_room/AbstractTableQueueModel.h"
#include "world/dining_room/ICleaningQueueProvider.h"

namespace corvalla::world::dining_room {

class CleaningQueueModel final : public AbstractTableQueueModel, public ICleaningQueueProvider {
public:
    using Interfaces = platform::di::Interfaces<ICleaningQueueProvider, ITableQueueProvider>;
    using Dependencies = platform::di::Deps<>;
};

}  // namespace corvalla::world::dining_room
