#pragma once

#include <memory>

#include "foundation/lifetime/IDisposer.h"
#include "platform/di/Dependencies.h"
#include "platform/di/Lazy.h"
#include "platform/engine/UrlOpener.h"
#include "presentation/panels/IOpenPanelService.h"
#include "presentation/panels/IPanelOpenStrategy.h"
#include "presentation/panels/PanelController.h"
#include "presentation/settings/ISettingsPanelView.h"
#include "shell/services/audio/IAudioService.h"

namespace corvalla::presentation::settings {

// The settings panel: its one switch sets music and effects together (and so stores both as the
// music switch the first time the panel is prepared); its buttons open the legal pages.
class SettingsPanelController final : public panels::PanelController<ISettingsPanelView> {
public:
    using Interfaces = platform::di::Interfaces<>;
    using Dependencies = platform::di::Deps<platform::di::Lazy<ISettingsPanelView>, panels::IPanelOpenStrategy,
                                            panels::IOpenPanelService, foundation::lifetime::IDisposer,
                                            shell::services::audio::IAudioService, platform::engine::UrlOpener>;

    SettingsPanelController(platform::di::Lazy<ISettingsPanelView> view,
                            std::shared_ptr<panels::IPanelOpenStrategy> panelOpenStrategy,
                            std::shared_ptr<panels::IOpenPanelService> openPanelService,
                            std::shared_ptr<foundation::lifetime::IDisposer> disposer,
                            std::shared_ptr<shell::services::audio::IAudioService> audioService,
                            std::shared_ptr<platform::engine::UrlOpener> urlOpener);

protected:
    void InitializeView() override;

private:
    std::shared_ptr<shell::services::audio::IAudioService> audioService_;
    std::shared_ptr<platform::engine::UrlOpener> urlOpener_;
};

}  // namespace corvalla::presentation::settings
