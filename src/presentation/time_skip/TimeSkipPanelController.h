#pragma once

#include <memory>

#include "economy/time_skip/ITimeSkipProvider.h"
#include "foundation/lifetime/IDisposer.h"
#include "platform/di/Dependencies.h"
#include "platform/di/Lazy.h"
#include "presentation/panels/IOpenPanelService.h"
#include "presentation/panels/IPanelOpenStrategy.h"
#include "presentation/panels/PanelController.h"
#include "presentation/time_skip/ITimeSkipPanelView.h"

namespace corvalla::presentation::time_skip {

// The night skip's panel: "Skip to Morning" runs the video and closes the panel, "No, thanks"
// declines and closes it, and it closes by itself when the offer lapses. Its own close button
// only hides it. The HUD's bubble asks for it.
class TimeSkipPanelController final : public panels::PanelController<ITimeSkipPanelView> {
public:
    using Interfaces = platform::di::Interfaces<>;
    using Dependencies =
        platform::di::Deps<platform::di::Lazy<ITimeSkipPanelView>, panels::IPanelOpenStrategy,
                           panels::IOpenPanelService, foundation::lifetime::IDisposer,
                           economy::time_skip::ITimeSkipProvider, economy::time_skip::ITimeSkipModifier>;

    TimeSkipPanelController(platform::di::Lazy<ITimeSkipPanelView> view,
                            std::shared_ptr<panels::IPanelOpenStrategy> panelOpenStrategy,
                            std::shared_ptr<panels::IOpenPanelService> openPanelService,
                            std::shared_ptr<foundation::lifetime::IDisposer> disposer,
                            std::shared_ptr<economy::time_skip::ITimeSkipProvider> timeSkipProvider,
                            std::shared_ptr<economy::time_skip::ITimeSkipModifier> timeSkipModifier);

protected:
    void InitializeView() override;

private:
    std::shared_ptr<economy::time_skip::ITimeSkipProvider> timeSkipProvider_;
    std::shared_ptr<economy::time_skip::ITimeSkipModifier> timeSkipModifier_;
};

}  // namespace corvalla::presentation::time_skip
