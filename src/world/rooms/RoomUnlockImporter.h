#pragma once

#include <memory>

#include "platform/di/Dependencies.h"
#include "shell/design/KeyedRows.h"
#include "shell/design/RoomsEntity.h"
#include "world/rooms/IRoomUnlockData.h"

namespace corvalla::world::rooms {

// IRoomUnlockData from the Rooms table, keyed by AreaId: a second row for an area throws
// DuplicateKeyError at construction, an area without a row throws KeyNotFoundError when asked.
class RoomUnlockImporter final : public IRoomUnlockData {
public:
    using Interfaces = platform::di::Interfaces<IRoomUnlockData>;
    using Dependencies = platform::di::Deps<shell::design::RoomsEntity>;
    explicit RoomUnlockImporter(const std::shared_ptr<shell::design::RoomsEntity>& table);

    double GetUnlockCost(AreaType areaType) const override { return rows_.Get(areaType).Cost; }
    bool StartUnlocked(AreaType areaType) const override { return rows_.Get(areaType).StartUnlocked; }

private:
    shell::design::KeyedRows<shell::design::RoomsEntity> rows_;
};

}  // namespace corvalla::world::rooms
