#include "app/TemplateInstaller.h"

#include <utility>

#include "platform/core/Errors.h"
#include "shell/views/TemplateInstallerExtensions.h"

namespace corvalla::app {

TemplateInstaller::TemplateInstaller(std::shared_ptr<platform::ui::UiSystem> ui, ProjectTemplates templates)
    : ui_(std::move(ui)), templates_(std::move(templates)) {
    if (!ui_) {
        throw platform::core::ArgumentNullError("ui");
    }
}

void TemplateInstaller::InstallBindings(platform::di::Context& context) {
    context.BindInstance(ui_);
    // 2: AttributionCallbackReceiver (non-lazy) is bound with the outside SDKs (OutsideSdkInstaller),
    //    only where the player's consent allows them.
    // 3: AudioPlayer (IAudioPlayer, non-lazy) comes here with the audio service.
    shell::views::TemplateInstallerExtensions::BindFromTemplate(context, templates_.screenTransitionView);
    context.Bind<shell::services::scenes::IScreenTransitionView>().FromMethod([](platform::di::Context& made) {
        return made.Resolve<shell::services::scenes::views::ScreenTransitionView>();
    }).AsSingle();
    // 5: SettingsPanelView comes here with the settings panel.
    // 6: RewardedVideoLoadingOverlayView comes here with rewarded video.
    BindDebugTemplates(context);
}

void TemplateInstaller::BindDebugTemplates(platform::di::Context&) {
    // FpsCounter (non-lazy) comes here with the frame-rate label. The cheat savegames panel's view
    // and its entries' factory are drawn on the game scene's UI and so are bound there, in every
    // build, by its data (CheatSavegamesInstaller); only debug builds bind its controller.
}

}  // namespace corvalla::app
