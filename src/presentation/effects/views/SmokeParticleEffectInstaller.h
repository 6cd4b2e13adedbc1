#pragma once

#include "foundation/timing/IApplicationTime.h"
#include "platform/di/Context.h"
#include "platform/render/SpriteAtlasRegistry.h"
#include "platform/rx/IFrameSource.h"
#include "presentation/effects/SmokeParticleEffectController.h"
#include "presentation/effects/SmokeParticleEffectModel.h"
#include "presentation/effects/views/SmokeParticleEffectView.h"
#include "shell/views/TemplateInstallerExtensions.h"

namespace corvalla::presentation::effects::views {

// Game scene: the one smoke puff that any feature replays at a world position. Its view is a
// root object of the scene, drawn with the UI atlas's smoke art when the atlas is there.
class SmokeParticleEffectInstaller {
public:
    static constexpr const char* KUiAtlas = "Ui";
    static constexpr const char* KSprite = "effect/smoke";

    void InstallBindings(platform::di::Context& context) {
        shell::views::TemplateInstallerExtensions::BindFromTemplate(
            context,
            shell::views::ViewTemplate<SmokeParticleEffectView>::OneObject(
                "SmokeParticleEffect", [](platform::di::Context& made, platform::engine::SceneObject& root) {
                    const platform::render::Sprite* sprite = nullptr;
                    if (auto atlases = made.TryResolve<platform::render::SpriteAtlasRegistry>()) {
                        sprite = atlases->FindSprite(KUiAtlas, KSprite);
                    }
                    return root.AddComponent<SmokeParticleEffectView>(
                        made.Resolve<platform::rx::IFrameSource>(),
                        made.Resolve<foundation::timing::IApplicationTime>(), sprite);
                }));
        context.Bind<ISmokeParticleEffectView>()
            .FromMethod([](platform::di::Context& made) { return made.Resolve<SmokeParticleEffectView>(); })
            .AsSingle();
        context.BindInterfacesTo<SmokeParticleEffectModel>().AsSingle();
        context.BindInterfacesTo<SmokeParticleEffectController>().AsSingle().NonLazy();
    }
};

}  // namespace corvalla::presentation::effects::views
