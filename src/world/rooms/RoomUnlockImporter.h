#pragma once

#include <memory>

#include "platform/di/Dependencies.h"
#include "shell/design/KeyedRows.h"
#include "shell/design/RoomsEntity.h"
#include "world/rooms/IRoomUnlockData.h"

namespace corvalla::world::rooms {

// The rooms design table by area. Two rows for one area throw DuplicateKeyError at
// construction; an area without a row throws KeyNotFoundError when asked.
class RoomUnlockImporter final : public IRoomUnlockData {
public:
    using Interfaces = platform::di::Interfaces<IRoomUnlockData>;
    using Dependencies = platform::di::Deps<shell::design::RoomsEntity>;
    explicit RoomUnlockImporter(const std::shared_ptr<shell::design::RoomsEntity>& rooms) : rooms_(*rooms) {}

    double GetUnlockCost(world::AreaType areaType) const override { return rooms_.Get(areaType).Cost; }
    bool StartUnlocked(world::AreaType areaType) const override { return rooms_.Get(areaType).StartUnlocked; }

private:
    shell::design::KeyedRows<shell::design::RoomsEntity> rooms_;
};

}  // namespace corvalla::world::rooms
