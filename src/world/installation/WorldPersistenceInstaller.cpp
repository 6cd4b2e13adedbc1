/*
 * Binds the stores for room and table records to the parts of one loaded savegame. The constructor
 * keeps the savegame alive, and InstallBindings hands each store a pointer into it, so what a
 * store writes through its record lands in that same savegame object.
 */
#include "world/installation/WorldPersistenceInstaller.h"

#include "platform/core/Errors.h"
#include "world/dining_room/AllDiningTablesPersistence.h"
#include "world/dining_room/DiningTablePersistence.h"
#include "world/rooms/AllRoomsPersistence.h"
#include "world/rooms/RoomPersistence.h"

namespace corvalla::world::installation {

WorldPersistenceInstaller::WorldPersistenceInstaller(std::shared_ptr<shell::savegame::SavegameData> data)
    : data_(std::move(data)) {
    // Checked here because InstallBindings takes the addresses of members of data_, which needs a
    // real object.
    if (!data_) {
        throw platform::core::ArgumentNullError("data");
    }
}

void WorldPersistenceInstaller::InstallBindings(platform::di::Context& context) {
    // Aliasing pointers: the records live inside the savegame, which they keep alive.
    std::shared_ptr<shell::savegame::AllRoomsSavegame> rooms(data_, &data_->AllRoomsSavegame);
    // Shares the reference count of data_, so the table record stays valid after this installer is
    // gone.
    std::shared_ptr<shell::savegame::AllDiningTablesSavegame> tables(data_, &data_->AllDiningTablesSavegame);
    context.BindInterfacesTo<rooms::AllRoomsPersistence>().AsSingle().WithArguments(rooms);
    context.BindFactory<rooms::RoomPersistence::Factory>();
    context.BindInterfacesTo<dining_room::AllDiningTablesPersistence>().AsSingle().WithArguments(tables);
    context.BindFactory<dining_room::DiningTablePersistence::Factory>();
}

}  // namespace corvalla::world::installation
