#pragma once

#include <memory>

#include "foundation/layout/AppStoreHelper.h"
#include "foundation/lifetime/IDisposer.h"
#include "outside/rate_us/IRateUsPersistence.h"
#include "platform/di/Dependencies.h"
#include "platform/di/Lazy.h"
#include "presentation/panels/IOpenPanelService.h"
#include "presentation/panels/IPanelOpenStrategy.h"
#include "presentation/panels/PanelController.h"
#include "presentation/rate_us/IRateUsPanelView.h"

namespace corvalla::presentation::rate_us {

// The rate-us question. Either answer is remembered (and saved with the next save), so it is
// never asked again: Yes opens the game's store page where the platform has one, No asks for
// feedback instead.
class RateUsPanelController final : public panels::PanelController<IRateUsPanelView> {
public:
    using Interfaces = platform::di::Interfaces<>;
    using Dependencies =
        platform::di::Deps<platform::di::Lazy<IRateUsPanelView>, panels::IPanelOpenStrategy, panels::IOpenPanelService,
                           foundation::lifetime::IDisposer, outside::rate_us::IRateUsPersistence,
                           foundation::layout::AppStoreHelper>;

    RateUsPanelController(platform::di::Lazy<IRateUsPanelView> view,
                          std::shared_ptr<panels::IPanelOpenStrategy> panelOpenStrategy,
                          std::shared_ptr<panels::IOpenPanelService> openPanelService,
                          std::shared_ptr<foundation::lifetime::IDisposer> disposer,
                          std::shared_ptr<outside::rate_us::IRateUsPersistence> rateUsPersistence,
                          std::shared_ptr<foundation::layout::AppStoreHelper> appStoreHelper);

protected:
    void InitializeView() override;

private:
    std::shared_ptr<panels::IOpenPanelService> openPanelService_;
    std::shared_ptr<outside::rate_us::IRateUsPersistence> rateUsPersistence_;
    std::shared_ptr<foundation::layout::AppStoreHelper> appStoreHelper_;
};

}  // namespace corvalla::presentation::rate_us
