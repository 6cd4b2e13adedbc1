/*
 * Builds the per-area lookup of room rows from the design table, refusing a null table first.
 */
#include "world/rooms/RoomUnlockImporter.h"

#include "platform/core/Errors.h"

namespace corvalla::world::rooms {

namespace {

// Called from the initializer list, so a null table throws before rows_ is built from it.
const shell::design::RoomsEntity& Required(const std::shared_ptr<shell::design::RoomsEntity>& table) {
    if (!table) {
        throw platform::core::ArgumentNullError("table");
    }
    return *table;
}

}  // namespace

RoomUnlockImporter::RoomUnlockImporter(const std::shared_ptr<shell::design::RoomsEntity>& table)
    : rows_(Required(table)) {}

}  // namespace corvalla::world::rooms
