#pragma once

#include "platform/di/Context.h"

namespace corvalla::actors::pathfinding::installation {

// Binds the waypoint selection, the path cache and the path search of the game scene, one
// instance each, made on first use. Needs ISceneNavigationData (PathfindingTemplateInstaller).
class PathfindingInstaller : public platform::di::IInstaller {
public:
    void InstallBindings(platform::di::Context& context) override;
};

}  // namespace corvalla::actors::pathfinding::installation
