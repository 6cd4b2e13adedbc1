/*
 * Maps the entrance flag to a door sprite: each published value is looked up in the configuration
 * and handed to the view.
 */
#include "world/restaurant/RestaurantController.h"

namespace corvalla::world::restaurant {

RestaurantController::RestaurantController(std::shared_ptr<IEntranceDoorView> worldView,
                                           std::shared_ptr<IRestaurantProvider> restaurantProvider,
                                           std::shared_ptr<EntranceDoorConfig> doorConfig)
    : worldView_(std::move(worldView)),
      restaurantProvider_(std::move(restaurantProvider)),
      doorConfig_(std::move(doorConfig)) {}

void RestaurantController::Initialize() {
    // Subscribing delivers the current flag at once, so the door gets its sprite here and not at
    // the first change.
    disposer_->Add(restaurantProvider_->IsEntranceOpen().Subscribe(
        [this](bool isOpen) { worldView_->SetDoorEntranceSprite(doorConfig_->GetDoorSprite(isOpen)); }));
}

}  // namespace corvalla::world::restaurant
