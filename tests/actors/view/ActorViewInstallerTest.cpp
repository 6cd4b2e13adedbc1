/*
 * Runs the view installer twice, first without art and then with both sprite atlases bound, and
 * checks what it left in the context. The factory for actor views is bound in both runs, while the
 * drawn views appear only when the atlas registry is there.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "actors/spawning/IActorViewFactory.h"
#include "actors/view/ActorViewFactory.h"
#include "actors/view/views/ActorViewInstaller.h"
#include "actors/view/views/DrawnActorViews.h"
#include "platform/di/Context.h"
#include "platform/engine/EngineClock.h"
#include "platform/engine/Scene.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteAtlasLoader.h"
#include "platform/render/TextureCache.h"
#include "platform/tween/TweenRunner.h"

namespace corvalla::actors::view::views {
namespace {

const std::filesystem::path kArt = std::filesystem::path(CORVALLA_SOURCE_DIR) / "data" / "art";

// The game draws its people only where their art is loaded; a run without it keeps them headless.
TEST(ActorViewInstallerTest, DrawsThePeopleWhereTheirArtIsLoadedAndStaysHeadlessWithout) {
    auto renderer = platform::render::Renderer::CreateHeadless(16, 16);
    platform::render::TextureCache textures{renderer};
    for (const bool withArt : {false, true}) {
        SCOPED_TRACE(withArt);
        // Scene and context are made anew in each pass, so a binding from one pass cannot satisfy
        // a check in the other.
        platform::engine::Scene scene("Game");
        auto context = platform::di::Context::CreateRoot("Game");
        context->BindInstance(std::make_shared<platform::tween::TweenRunner>());
        context->BindInstance(std::make_shared<platform::engine::EngineClock>(0.1));
        if (withArt) {
            auto atlases = std::make_shared<platform::render::SpriteAtlasRegistry>();
            atlases->Add(platform::render::SpriteAtlasLoader::Load(textures,
                                                                   (kArt / "ui" / "Ui.atlas.json").string()));
            atlases->Add(platform::render::SpriteAtlasLoader::Load(
                textures, (kArt / "people" / "People.atlas.json").string()));
            // The registry has to be bound before Install, since the installer's choice between
            // drawn and headless depends on it.
            context->BindInstance(atlases);
        }
        ActorViewInstaller installer(kArt / "skeletons" / "person.json", scene.CreateObject("Actors"));
        context->Install(installer);
        EXPECT_EQ(context->HasBinding<DrawnActorViews>(), withArt);
        // Code that asks for the factory finds one in either mode.
        EXPECT_TRUE(context->HasBinding<spawning::IActorViewFactory>());
    }
}

}  // namespace
}  // namespace corvalla::actors::view::views
