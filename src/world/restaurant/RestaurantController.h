/*
 * Connects the entrance flag to the door view and holds no door state of its own. The constructor
 * only stores its collaborators; the work starts with Initialize, which subscribes to the flag.
 * From then on the provider drives the view until the disposer ends the subscription.
 */
#pragma once

#include <memory>

#include "foundation/lifetime/AbstractDisposableFeature.h"
#include "foundation/lifetime/IDisposer.h"
#include "platform/di/Dependencies.h"
#include "platform/di/Hooks.h"
#include "world/restaurant/EntranceDoorConfig.h"
#include "world/restaurant/IEntranceDoorView.h"
#include "world/restaurant/IRestaurantProvider.h"

namespace corvalla::world::restaurant {

// Shows the street door open or closed as the entrance's hours say.
class RestaurantController final : public foundation::lifetime::AbstractDisposableFeature,
                                   public platform::di::IInitializable {
public:
    using Interfaces = platform::di::Interfaces<>;
    using Dependencies = platform::di::Deps<IEntranceDoorView, IRestaurantProvider, EntranceDoorConfig>;
    using PostInject = platform::di::Deps<foundation::lifetime::IDisposer>;
    RestaurantController(std::shared_ptr<IEntranceDoorView> worldView,
                         std::shared_ptr<IRestaurantProvider> restaurantProvider,
                         std::shared_ptr<EntranceDoorConfig> doorConfig);

    // Meant to run once: a second call would add a second subscription and set each sprite twice.
    void Initialize() override;

private:
    std::shared_ptr<IEntranceDoorView> worldView_;
    std::shared_ptr<IRestaurantProvider> restaurantProvider_;
    std::shared_ptr<EntranceDoorConfig> doorConfig_;
};

}  // namespace corvalla::world::restaurant
