#pragma once

#include "platform/di/Context.h"
#include "world/restaurant/RestaurantController.h"
#include "world/restaurant/RestaurantModel.h"

namespace corvalla::world::restaurant {

// Game scene: the opening hours and the door, both made when the context starts. The world
// view's template installer runs it (it needs the door view and its configuration bound).
class RestaurantInstaller {
public:
    void InstallBindings(platform::di::Context& context) {
        context.BindInterfacesTo<RestaurantModel>().AsSingle().NonLazy();
        context.BindInterfacesTo<RestaurantController>().AsSingle().NonLazy();
    }
};

}  // namespace corvalla::world::restaurant
