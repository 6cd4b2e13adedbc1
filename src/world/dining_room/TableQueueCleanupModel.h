#pragma once

#include <memory>
#include <vector>

#include "foundation/lifetime/AbstractDisposableFeature.h"
#include "foundation/lifetime/IDisposer.h"
#include "platform/di/Dependencies.h"
#include "platform/di/Hooks.h"
#include "world/dining_room/ITableQueueProvider.h"
#include "world/restaurant/IRestaurantProvider.h"

namespace corvalla::world::dining_room {

// At closing time empties every table queue but the cleaning queue. A game scene started while
// closed clears nothing until the restaurant has opened and closed again.
class TableQueueCleanupModel final : public foundation::lifetime::AbstractDisposableFeature,
                                     public platform::di::IInitializable {
public:
    using Interfaces = platform::di::Interfaces<>;
    using Dependencies =
        platform::di::Deps<restaurant::IRestaurantProvider, platform::di::List<ITableQueueProvider>>;
    using PostInject = platform::di::Deps<foundation::lifetime::IDisposer>;
    TableQueueCleanupModel(std::shared_ptr<restaurant::IRestaurantProvider> restaurantProvider,
                           std::vector<std::shared_ptr<ITableQueueProvider>> tableQueueProviders);

    void Initialize() override;
    void EndDay();

private:
    std::shared_ptr<restaurant::IRestaurantProvider> restaurantProvider_;
    std::vector<std::shared_ptr<ITableQueueProvider>> tableQueueProviders_;
};

}  // namespace corvalla::world::dining_room
