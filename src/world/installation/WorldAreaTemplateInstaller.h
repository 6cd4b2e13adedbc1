#pragma once

#include <memory>

#include "platform/di/Context.h"
#include "world/installation/WorldAreaViews.h"
#include "world/restaurant/EntranceDoorConfig.h"

namespace corvalla::world::installation {

// Game scene: the view side of the areas (room and table view templates, the world view's
// anchors and door, the attached controllers) and the door's configuration.
//   context.Install(WorldAreaTemplateInstaller(WorldAreaViews::Headless(), doorConfig));
class WorldAreaTemplateInstaller : public platform::di::IInstaller {
public:
    // ArgumentNullError naming the first view seam that is missing.
    WorldAreaTemplateInstaller(WorldAreaViews views, restaurant::EntranceDoorConfig doorConfig);

    void InstallBindings(platform::di::Context& context) override;

private:
    WorldAreaViews views_;
    std::shared_ptr<restaurant::EntranceDoorConfig> doorConfig_;
};

}  // namespace corvalla::world::installation
