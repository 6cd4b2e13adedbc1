/*
 * Binds the collectible cash view to a method that builds a fresh one for each request, since the
 * binding is transient. Each view gets the shared services from the context, its own WorldSprites
 * and the lobby's location parent to stand under.
 */
#include "presentation/collectible_cash/views/CollectibleCashTemplateInstaller.h"

#include "platform/render/SpriteAtlasRegistry.h"
#include "presentation/collectible_cash/views/CollectibleCashView.h"
#include "world/AreaType.h"
#include "world/views/WorldView.h"

namespace corvalla::presentation::collectible_cash::views {

void CollectibleCashTemplateInstaller::InstallBindings(platform::di::Context& context) {
    context.Bind<economy::collectible_cash::ICollectibleCashView>()
        .FromMethod([](platform::di::Context& c) {
            // TryResolve is used for the atlas registry alone, so its absence does not stop the
            // binding here; the other services are required.
            auto sprites = std::make_shared<const world::views::WorldSprites>(
                c.TryResolve<platform::render::SpriteAtlasRegistry>());
            return std::make_shared<CollectibleCashView>(
                c.Resolve<platform::ui::UiSystem>(), *c.Resolve<ui_kit::views::WidgetBuilder>(),
                c.Resolve<platform::render::Camera>(), c.Resolve<platform::tween::TweenRunner>(),
                std::move(sprites),
                c.Resolve<world::views::WorldView>()->GetAreaLocationParent(world::AreaType::Lobby));
        })
        .AsTransient();
}

}  // namespace corvalla::presentation::collectible_cash::views
