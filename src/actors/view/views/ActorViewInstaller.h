#pragma once

#include <filesystem>
#include <memory>

#include "actors/view/views/ActorViewSettings.h"
#include "platform/di/Installer.h"
#include "platform/engine/SceneObject.h"

namespace corvalla::actors::view::views {

// Game scene: the drawn actors' view factory, when the art is there: the person skeleton read from
// its file and the People and Ui atlases of the project's atlas registry. Without them (a run
// that draws no world) the actors get the headless factory and one Information line says why.
//   context.Install(ActorViewInstaller(dataDirectory / "art" / "skeletons" / "person.json", parent));
//   context.Install(actors::installation::ActorsInstaller());
class ActorViewInstaller final : public platform::di::IInstaller {
public:
    // ArgumentNullError without a parent.
    ActorViewInstaller(std::filesystem::path skeletonFile,
                       std::shared_ptr<platform::engine::SceneObject> parent,
                       ActorViewSettings settings = {});

    void InstallBindings(platform::di::Context& context) override;

private:
    std::filesystem::path skeletonFile_;
    std::shared_ptr<platform::engine::SceneObject> parent_;
    ActorViewSettings settings_;
};

}  // namespace corvalla::actors::view::views
