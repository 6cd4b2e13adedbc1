#pragma once

#include <memory>

#include "platform/di/Context.h"
#include "world/installation/WorldAreaViews.h"

namespace corvalla::world::installation {

// Game scene: the view side of the areas (room and table view templates, the world view's
// anchors and door, the attached controllers). The door's looks (EntranceDoorConfig) are a
// configuration asset of the project.
//   context.Install(WorldAreaTemplateInstaller(WorldAreaViews::Headless()));
class WorldAreaTemplateInstaller : public platform::di::IInstaller {
public:
    // ArgumentNullError naming the first view seam that is missing.
    explicit WorldAreaTemplateInstaller(WorldAreaViews views);

    void InstallBindings(platform::di::Context& context) override;

private:
    WorldAreaViews views_;
};

}  // namespace corvalla::world::installation
