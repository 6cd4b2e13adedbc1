#pragma once

#include <memory>

#include "foundation/layout/EmailUtility.h"
#include "foundation/lifetime/IDisposer.h"
#include "platform/di/Dependencies.h"
#include "platform/di/Lazy.h"
#include "presentation/feedback/IFeedbackPanelView.h"
#include "presentation/panels/IOpenPanelService.h"
#include "presentation/panels/IPanelOpenStrategy.h"
#include "presentation/panels/PanelController.h"

namespace corvalla::presentation::feedback {

// The question whether the player wants to write to us: Yes closes the panel and then opens the
// prepared support mail, No closes it.
class FeedbackPanelController final : public panels::PanelController<IFeedbackPanelView> {
public:
    using Interfaces = platform::di::Interfaces<>;
    using Dependencies = platform::di::Deps<platform::di::Lazy<IFeedbackPanelView>, panels::IPanelOpenStrategy,
                                            panels::IOpenPanelService, foundation::lifetime::IDisposer,
                                            foundation::layout::EmailUtility>;

    FeedbackPanelController(platform::di::Lazy<IFeedbackPanelView> view,
                            std::shared_ptr<panels::IPanelOpenStrategy> panelOpenStrategy,
                            std::shared_ptr<panels::IOpenPanelService> openPanelService,
                            std::shared_ptr<foundation::lifetime::IDisposer> disposer,
                            std::shared_ptr<foundation::layout::EmailUtility> emailUtility);

    // The support mail (the HUD's feedback button sends the same).
    static bool SendSupportMail(const foundation::layout::EmailUtility& emailUtility);

protected:
    void InitializeView() override;

private:
    std::shared_ptr<foundation::layout::EmailUtility> emailUtility_;
};

}  // namespace corvalla::presentation::feedback
