#pragma once

#include <filesystem>
#include <memory>

#include "actors/layout/WorldLayout.h"
#include "platform/di/Context.h"
#include "platform/engine/SceneObject.h"

namespace corvalla::app {

// Game scene: the restaurant's drawn world under the scene's world object, from the layout and
// the art's dressing: the world view (area anchors, table spots, door, street lanes), the room and
// table views with their component sprites, the component visuals, the restaurant's hours and
// door, the passing cars and the night lights. The sprites come from the world atlases of the
// project's atlas registry; without one the world keeps its objects and draws nothing.
class WorldTemplateInstaller : public platform::di::IInstaller {
public:
    // InvalidOperationError naming the dressing file when it cannot be read.
    WorldTemplateInstaller(std::shared_ptr<platform::engine::SceneObject> world,
                           actors::layout::WorldLayout layout, const std::filesystem::path& dressingFile);

    void InstallBindings(platform::di::Context& context) override;

private:
    struct State;
    std::shared_ptr<State> state_;
};

}  // namespace corvalla::app
