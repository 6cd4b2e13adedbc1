/*
 * Decides at install time whether the actors are drawn or run headless. The checks go in order,
 * atlases first and the skeleton file second, and the first to fail binds the headless factory and
 * ends the install, so one call makes one IActorViewFactory binding. When the art is there,
 * DrawnActorViews is bound as a single instance and the factory takes its views from it, so the
 * views handed out are the ones that instance ticks.
 */
#include "actors/view/views/ActorViewInstaller.h"

#include <string>

#include "actors/reactions/ActorReactionConfig.h"
#include "actors/spawning/IActorViewFactory.h"
#include "actors/view/ActorViewFactory.h"
#include "actors/view/views/DrawnActorViews.h"
#include "foundation/logging/ILogger.h"
#include "platform/core/Errors.h"
#include "platform/di/Context.h"
#include "platform/render/SpriteAtlasRegistry.h"
#include "platform/skeleton/SkeletonLoader.h"

namespace corvalla::actors::view::views {

ActorViewInstaller::ActorViewInstaller(std::filesystem::path skeletonFile,
                                       std::shared_ptr<platform::engine::SceneObject> parent,
                                       ActorViewSettings settings)
    : skeletonFile_(std::move(skeletonFile)), parent_(std::move(parent)), settings_(std::move(settings)) {
    // Tests the member because the parameter has already been moved from.
    if (!parent_) {
        throw platform::core::ArgumentNullError("parent");
    }
}

void ActorViewInstaller::InstallBindings(platform::di::Context& context) {
    const auto logger = context.TryResolve<foundation::logging::ILogger>();
    // Each call must be followed by a return, or the drawn factory would be bound as well. The
    // logger is optional: without one the reason is dropped, but the binding is still made.
    auto headless = [&](const std::string& why) {
        if (logger) {
            logger->Log(foundation::logging::LogLevel::Information, "The actors are not drawn: " + why,
                        nullptr, {});
        }
        context.Bind<spawning::IActorViewFactory>().FromInstance(
            std::make_shared<spawning::HeadlessActorViewFactory>());
    };
    const auto atlases = context.TryResolve<platform::render::SpriteAtlasRegistry>();
    if (!atlases || !atlases->Find("People") || !atlases->Find(settings_.uiAtlas)) {
        headless("no People and " + settings_.uiAtlas + " atlases are loaded");
        return;
    }
    // Read only once both atlases are found, so a run without them never opens the file.
    auto skeleton = platform::skeleton::SkeletonLoader::LoadFile(skeletonFile_);
    if (!skeleton.Ok()) {
        headless(skeleton.error);
        return;
    }
    // The last field is the whole registry, not the UI atlas checked above; only People is passed
    // as a single atlas.
    context.BindInterfacesAndSelfTo<DrawnActorViews>().AsSingle().WithArguments(
        parent_, settings_, ActorView::Art{skeleton.data, atlases->Find("People"), atlases});
    context.Bind<spawning::IActorViewFactory>()
        .FromMethod([](platform::di::Context& c) {
            // The inner lambda keeps a shared pointer to the views, so they live at least as long
            // as the factory holds it.
            auto views = c.Resolve<DrawnActorViews>();
            return std::make_shared<ActorViewFactory>(
                [views] { return views->CreateView(); }, c.Resolve<reactions::ActorReactionConfig>(),
                c.Resolve<platform::rx::IScheduler>(), c.Resolve<foundation::lifetime::IDisposer>());
        })
        .AsSingle();
}

}  // namespace corvalla::actors::view::views
