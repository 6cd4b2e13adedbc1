#pragma once

#include "platform/di/Context.h"
#include "world/restaurant/RestaurantImporter.h"
#include "world/rooms/RoomUnlockImporter.h"

namespace corvalla::world::installation {

// Project context: the readers of the rooms table and of the opening hours and start values, one
// instance each (with the area design readers). The design assets are bound by the composition
// root under their own types.
class WorldDataInstaller {
public:
    void InstallBindings(platform::di::Context& context) {
        context.BindInterfacesTo<rooms::RoomUnlockImporter>().AsSingle();
        context.BindInterfacesTo<restaurant::RestaurantImporter>().AsSingle();
    }
};

}  // namespace corvalla::world::installation
