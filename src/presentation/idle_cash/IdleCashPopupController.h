#pragma once

#include <memory>

#include "economy/idle_cash/pop_up/IIdleCashPopUpProvider.h"
#include "foundation/lifetime/IDisposer.h"
#include "platform/di/Dependencies.h"
#include "platform/di/Hooks.h"
#include "platform/di/Lazy.h"
#include "platform/rx/CompositeDisposable.h"
#include "presentation/idle_cash/IIdleCashPopupView.h"
#include "presentation/idle_cash/IdleCashConfig.h"
#include "presentation/panels/IOpenPanelService.h"
#include "presentation/panels/IPanelOpenStrategy.h"
#include "presentation/panels/PanelController.h"

namespace corvalla::presentation::idle_cash {

// Opens the idle-cash pop-up on each return that earned cash, filled with that return's figures
// (a return while it is open refills it). A profit of exactly 0 shows as a profit of 0; the video
// is offered only for a profit above 0. "Let's go!" confirms and closes.
class IdleCashPopupController final : public panels::PanelController<IIdleCashPopupView>,
                                      public platform::di::IInitializable {
public:
    using Interfaces = platform::di::Interfaces<>;
    using Dependencies =
        platform::di::Deps<platform::di::Lazy<IIdleCashPopupView>, panels::IPanelOpenStrategy,
                           panels::IOpenPanelService, foundation::lifetime::IDisposer,
                           economy::idle_cash::pop_up::IIdleCashPopUpProvider,
                           economy::idle_cash::pop_up::IIdleCashPopUpModifier, IdleCashConfig>;

    IdleCashPopupController(
        platform::di::Lazy<IIdleCashPopupView> view,
        std::shared_ptr<panels::IPanelOpenStrategy> panelOpenStrategy,
        std::shared_ptr<panels::IOpenPanelService> openPanelService,
        std::shared_ptr<foundation::lifetime::IDisposer> disposer,
        std::shared_ptr<economy::idle_cash::pop_up::IIdleCashPopUpProvider> idleCashPopUpProvider,
        std::shared_ptr<economy::idle_cash::pop_up::IIdleCashPopUpModifier> idleCashPopUpModifier,
        std::shared_ptr<IdleCashConfig> idleCashConfig);

    // Listens for returns; must run before the offline timer's first value.
    void Initialize() override;

protected:
    void InitializeView() override;

private:
    void OpenPopUp();

    std::shared_ptr<economy::idle_cash::pop_up::IIdleCashPopUpProvider> idleCashPopUpProvider_;
    std::shared_ptr<economy::idle_cash::pop_up::IIdleCashPopUpModifier> idleCashPopUpModifier_;
    std::shared_ptr<IdleCashConfig> idleCashConfig_;
    // The subscriptions of the current opening.
    std::shared_ptr<platform::rx::CompositeDisposable> customLifecycle_ =
        std::make_shared<platform::rx::CompositeDisposable>();
};

}  // namespace corvalla::presentation::idle_cash
