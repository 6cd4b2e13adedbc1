#pragma once

#include <memory>

#include "platform/di/Installer.h"
#include "platform/ui/UiSystem.h"
#include "app/ProjectTemplates.h"

namespace corvalla::app {

// Binds the project's view templates, each as one object made when first asked for, in order:
//   1. the UI input event system (the UI system, which owns it), own type, non-lazy;
//   2. AttributionCallbackReceiver, non-lazy: comes with the outside services;
//   3. AudioPlayer, non-lazy: comes with the audio service;
//   4. ScreenTransitionView, own type, lazy;
//   5. SettingsPanelView, lazy: comes with the settings panel;
//   6. RewardedVideoLoadingOverlayView, lazy: comes with rewarded video;
//   7. BindDebugTemplates.
class TemplateInstaller final : public platform::di::IInstaller {
public:
    // Throws ArgumentNullError without a UI system.
    TemplateInstaller(std::shared_ptr<platform::ui::UiSystem> ui, ProjectTemplates templates);

    void InstallBindings(platform::di::Context& context) override;

    // The debug templates, bound in every build: FpsCounter (non-lazy) joins here with its
    // feature. The cheat savegames panel's view and entries are the game scene's (its data binds
    // them, CheatSavegamesInstaller).
    void BindDebugTemplates(platform::di::Context& context);

private:
    std::shared_ptr<platform::ui::UiSystem> ui_;
    ProjectTemplates templates_;
};

}  // namespace corvalla::app
