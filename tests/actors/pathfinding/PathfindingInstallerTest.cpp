/*
 * Composes the pathfinding services in a dependency injection context from the layout file in the
 * source tree, then checks the built grid and the resolved services. Installers go in first, Start
 * builds the grid, and only then are services resolved and queried.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "actors/layout/WorldLayoutLoader.h"
#include "actors/pathfinding/IPathfindingAlgorithm.h"
#include "actors/pathfinding/installation/PathfindingInstaller.h"
#include "actors/pathfinding/installation/PathfindingTemplateInstaller.h"
#include "actors/waypoints/IWaypointSelectionProvider.h"
#include "platform/engine/Scene.h"

namespace corvalla::actors::pathfinding::installation {
namespace {

using waypoints::Interaction;
using waypoints::WorldLocation;

// The game scene's pathfinding, composed from the shipped layout as the game does it.
TEST(PathfindingInstallerTest, TheShippedGridIsBuiltAtStartAndAnsweredBySingleInstances) {
    const layout::WorldLayout layout =
        layout::WorldLayoutLoader::LoadFile(std::string(CORVALLA_SOURCE_DIR) + "/data/world/layout.json");
    platform::engine::Scene scene("Game");
    auto world = scene.CreateObject("World");
    // Moves the world away from the origin, so that positions come out right only if the grid is
    // placed relative to this object.
    world->SetLocalPosition({100, 0, 0});
    auto context = platform::di::Context::CreateRoot("Game");
    context->Install<PathfindingTemplateInstaller>(layout.graph, world);
    PathfindingInstaller pathfinding;
    context->Install(pathfinding);

    context->Start();
    ASSERT_NE(world->Find("NavigationGrid"), nullptr);  // before anyone asked for a waypoint

    auto selection = context->Resolve<waypoints::IWaypointSelectionProvider>();
    EXPECT_EQ(selection, context->Resolve<waypoints::IWaypointSelectionProvider>());
    waypoints::Waypoint* entry = layout.graph->Find("street.entry");
    EXPECT_EQ(selection->FindFreeWaypoint(WorldLocation::WorldEntry), entry);
    // About 99.4: the world's offset of 100 plus the waypoint's own -0.6. The comparison is exact,
    // so the expected value is computed in float as well.
    EXPECT_EQ(entry->Position().x, 100 - 0.6f);
    const auto& hosts = selection->GetAll(Interaction::Host);
    // Stops the test on a wrong size, because hosts[0] is read from here on.
    ASSERT_EQ(hosts.size(), 5u);
    EXPECT_EQ(hosts[0], layout.graph->Find("lobby.host.1"));

    auto search = context->Resolve<IPathfindingAlgorithm>();
    PathPtr first;
    PathPtr second;
    ASSERT_TRUE(search->TryFindPath(entry, hosts[0], first));
    ASSERT_TRUE(context->Resolve<IPathfindingAlgorithm>()->TryFindPath(entry, hosts[0], second));
    EXPECT_EQ(first, second);  // one cache behind every request
    // A path reads like a stack, with the start on top and the goal at the bottom.
    EXPECT_EQ(first->Top(), entry);
    EXPECT_EQ(first->Bottom(), hosts[0]);
    context->End();
}

}  // namespace
}  // namespace corvalla::actors::pathfinding::installation
