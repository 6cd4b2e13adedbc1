/*
 * Registers the logic of the restaurant's areas with the container, area by area, after the room
 * collection and the interaction system. What exists once is bound AsSingle, so its users share
 * one object and its state; what is made many times, such as tables and interactions, is bound as
 * a factory. NonLazy marks what has to be created without anyone asking for it. The views are
 * bound separately, by WorldAreaTemplateInstaller.
 */
#include "world/installation/WorldAreasInstaller.h"

#include "world/bathroom/BathroomRoomController.h"
#include "world/bathroom/BathroomRoomModel.h"
#include "world/bathroom/ToiletInteractionModel.h"
#include "world/bathroom/ToiletInteractionResolver.h"
#include "world/bathroom/ToiletQueueInteractionResolver.h"
#include "world/bathroom/WashBasinInteractionModel.h"
#include "world/bathroom/WashBasinInteractionResolver.h"
#include "world/cleaning_room/CleaningRoomController.h"
#include "world/cleaning_room/CleaningRoomModel.h"
#include "world/cleaning_room/WaitForShiftEndInteractionResolver.h"
#include "world/dining_room/BillQueueModel.h"
#include "world/dining_room/CleaningQueueModel.h"
#include "world/dining_room/DiningRoomModel.h"
#include "world/dining_room/FoodPickupInteractionResolver.h"
#include "world/dining_room/KitchenQueueModel.h"
#include "world/dining_room/TableController.h"
#include "world/dining_room/TableInteractionModel.h"
#include "world/dining_room/TableModel.h"
#include "world/dining_room/TableQueueCleanupModel.h"
#include "world/dining_room/TableUnlockAnalyticsService.h"
#include "world/dining_room/TablesUnlockModel.h"
#include "world/dining_room/WaiterQueueModel.h"
#include "world/interactions/DefaultInteractionModel.h"
#include "world/interactions/InteractionSystemModel.h"
#include "world/interactions/ManageInteractionResolver.h"
#include "world/kitchen/CookInteractionResolver.h"
#include "world/kitchen/KitchenRoomController.h"
#include "world/kitchen/KitchenRoomModel.h"
#include "world/lobby/HostInteractionResolver.h"
#include "world/lobby/LobbyInteractionModel.h"
#include "world/lobby/LobbyInteractionResolver.h"
#include "world/lobby/LobbyQueueModel.h"
#include "world/lobby/LobbyRoomController.h"
#include "world/lobby/LobbyRoomModel.h"
#include "world/power_room/PowerRoomController.h"
#include "world/power_room/PowerRoomModel.h"
#include "world/rooms/BarRoomModel.h"
#include "world/rooms/ParkingLotModel.h"
#include "world/rooms/RoomCollectionModel.h"

namespace corvalla::world::installation {

void WorldAreasInstaller::InstallBindings(platform::di::Context& c) {
    c.BindInterfacesTo<rooms::RoomCollectionModel>().AsSingle().NonLazy();
    c.BindInterfacesAndSelfTo<interactions::ManageInteractionResolver>().AsSingle();
    c.BindInterfacesTo<interactions::InteractionSystemModel>().AsSingle();
    c.BindFactory<interactions::DefaultInteractionModel::Factory>();
    c.BindInterfacesAndSelfTo<dining_room::DiningRoomModel>().AsSingle();
    // Its own Interfaces list is empty, so the self binding is what makes it known by type. It
    // takes the bound ITableQueueProvider entries as a list.
    c.BindInterfacesAndSelfTo<dining_room::TableQueueCleanupModel>().AsSingle();
    // A factory, since each table needs its own persistence record and component data. Whoever
    // creates a table must call Initialize on it.
    c.BindFactory<dining_room::TableModel::Factory>();
    c.BindFactory<dining_room::TableInteractionModel::Factory>();
    c.BindInterfacesAndSelfTo<dining_room::FoodPickupInteractionResolver>().AsSingle();
    // Listed as a waiter queue and as a general table queue; through the second it is emptied at
    // closing. AsSingle keeps both pointing to one queue.
    c.BindInterfacesTo<dining_room::WaiterQueueModel>().AsSingle();
    c.BindInterfacesTo<dining_room::BillQueueModel>().AsSingle();
    // Has to be a single object: the unlocked amounts and the CanBuild flag live in it, and
    // whoever buys through the modifier must change what the provider's readers see.
    c.BindInterfacesTo<dining_room::TablesUnlockModel>().AsSingle();
    // Big and small tables have a controller type each, and so a factory each.
    c.BindFactory<dining_room::BigTableController::Factory>();
    c.BindFactory<dining_room::SmallTableController::Factory>();
    // Only listens and offers no interface for others to ask for, so without NonLazy it could stay
    // uncreated and purchases would go unreported.
    c.BindInterfacesAndSelfTo<dining_room::TableUnlockAnalyticsService>().AsSingle().NonLazy();
    c.BindInterfacesAndSelfTo<kitchen::CookInteractionResolver>().AsSingle();
    c.BindInterfacesTo<dining_room::KitchenQueueModel>().AsSingle();
    c.BindInterfacesAndSelfTo<kitchen::KitchenRoomModel>().AsSingle().NonLazy();
    // Bound by its interfaces only, so no other class can ask for the controller by its own type.
    // NonLazy makes sure that it exists all the same.
    c.BindInterfacesTo<kitchen::KitchenRoomController>().AsSingle().NonLazy();
    c.BindInterfacesAndSelfTo<lobby::LobbyRoomModel>().AsSingle().NonLazy();
    c.BindInterfacesAndSelfTo<lobby::HostInteractionResolver>().AsSingle();
    c.BindInterfacesAndSelfTo<lobby::LobbyInteractionResolver>().AsSingle();
    c.BindInterfacesAndSelfTo<lobby::LobbyQueueModel>().AsSingle();
    c.BindInterfacesTo<lobby::LobbyRoomController>().AsSingle().NonLazy();
    c.BindFactory<lobby::LobbyInteractionModel::Factory>();
    c.BindInterfacesAndSelfTo<bathroom::BathroomRoomModel>().AsSingle().NonLazy();
    // The three bathroom resolvers are NonLazy, unlike the other resolvers in this list, which are
    // created when first needed.
    c.BindInterfacesAndSelfTo<bathroom::ToiletQueueInteractionResolver>().AsSingle().NonLazy();
    c.BindInterfacesAndSelfTo<bathroom::ToiletInteractionResolver>().AsSingle().NonLazy();
    c.BindInterfacesAndSelfTo<bathroom::WashBasinInteractionResolver>().AsSingle().NonLazy();
    c.BindInterfacesTo<bathroom::BathroomRoomController>().AsSingle().NonLazy();
    c.BindFactory<bathroom::ToiletInteractionModel::Factory>();
    c.BindFactory<bathroom::WashBasinInteractionModel::Factory>();
    c.BindInterfacesAndSelfTo<cleaning_room::WaitForShiftEndInteractionResolver>().AsSingle();
    c.BindInterfacesTo<cleaning_room::CleaningRoomController>().AsSingle().NonLazy();
    // Listed with the cleaning room although the class belongs to the dining room.
    c.BindInterfacesTo<dining_room::CleaningQueueModel>().AsSingle();
    c.BindInterfacesAndSelfTo<cleaning_room::CleaningRoomModel>().AsSingle().NonLazy();
    // Created on demand, while the kitchen, lobby, bathroom and cleaning room models are NonLazy.
    // Its controller on the next line is NonLazy.
    c.BindInterfacesAndSelfTo<power_room::PowerRoomModel>().AsSingle();
    c.BindInterfacesAndSelfTo<power_room::PowerRoomController>().AsSingle().NonLazy();
    // The parking lot and the bar get a model only, with no controller bound here, and both are
    // created on demand.
    c.BindInterfacesTo<rooms::ParkingLotModel>().AsSingle();
    c.BindInterfacesTo<rooms::BarRoomModel>().AsSingle();
}

}  // namespace corvalla::world::installation
