#pragma once

#include <memory>

#include "economy/idle_cash/pop_up/IIdleCashPopUpProvider.h"
#include "economy/idle_cash/pop_up/IIdleCashPopupView.h"
#include "foundation/lifetime/AbstractDisposableFeature.h"
#include "foundation/lifetime/IDisposer.h"
#include "platform/di/Dependencies.h"
#include "platform/di/Hooks.h"
#include "platform/rx/CompositeDisposable.h"

namespace corvalla::economy::idle_cash::pop_up {

// Opens the idle-cash pop-up on each return that earned cash, filled with that return's figures
// (a return while it is open refills it). A profit of exactly 0 shows as a profit of 0; the video
// is offered only for a profit above 0. "Let's go!" confirms and closes.
class IdleCashPopupController final : public foundation::lifetime::AbstractDisposableFeature,
                                      public platform::di::IInitializable {
public:
    using Interfaces = platform::di::Interfaces<>;
    using Dependencies =
        platform::di::Deps<IIdleCashPopUpProvider, IIdleCashPopUpModifier, IIdleCashPopupView>;
    using PostInject = platform::di::Deps<foundation::lifetime::IDisposer>;
    IdleCashPopupController(std::shared_ptr<IIdleCashPopUpProvider> idleCashPopUpProvider,
                            std::shared_ptr<IIdleCashPopUpModifier> idleCashPopUpModifier,
                            std::shared_ptr<IIdleCashPopupView> view);
    ~IdleCashPopupController() override;

    // Listens for returns; must run before the offline timer's first value.
    void Initialize() override;

private:
    void InitializeView();
    void OpenPopUp();

    std::shared_ptr<IIdleCashPopUpProvider> idleCashPopUpProvider_;
    std::shared_ptr<IIdleCashPopUpModifier> idleCashPopUpModifier_;
    std::shared_ptr<IIdleCashPopupView> view_;
    // The subscriptions of the current opening.
    std::shared_ptr<platform::rx::CompositeDisposable> customLifecycle_ =
        std::make_shared<platform::rx::CompositeDisposable>();
    bool isViewInitialized_ = false;
};

}  // namespace corvalla::economy::idle_cash::pop_up
