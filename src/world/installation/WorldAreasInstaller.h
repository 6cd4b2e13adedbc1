#pragma once

#include "platform/di/Context.h"

namespace corvalla::world::installation {

// Game scene: every model, finder, queue, controller and factory of the restaurant's areas, in
// their fixed order. Building the room collection (made at start) makes every room; the dining
// room is made when the cleaning room asks for it. Needs, besides the economy's game-scene
// models: the world's design readers (the room unlocks and the restaurant data, project), its persistences
// (WorldPersistenceInstaller, savegame scene), the restaurant hours (RestaurantInstaller), the
// area views (WorldAreaTemplateInstaller), the waypoint selection and a disposer bag.
class WorldAreasInstaller : public platform::di::IInstaller {
public:
    void InstallBindings(platform::di::Context& context) override;
};

}  // namespace corvalla::world::installation
