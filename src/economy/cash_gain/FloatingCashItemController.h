#pragma once

#include <memory>

#include "economy/cash_gain/IFloatingCashItemModifier.h"
#include "economy/cash_gain/IFloatingCashItemProvider.h"
#include "economy/cash_gain/IFloatingCashItemView.h"
#include "foundation/lifetime/AbstractDisposableFeature.h"
#include "foundation/lifetime/IDisposer.h"
#include "platform/di/Context.h"
#include "platform/di/Dependencies.h"

namespace corvalla::economy::cash_gain {

// Shows one pool item's amounts on its own view: on each show event the item becomes active, the
// view moves to the position, shows the amount with the cash icon and plays its animation, and
// the item is free again when the animation has finished.
class FloatingCashItemController final : public foundation::lifetime::AbstractDisposableFeature {
public:
    using Dependencies = platform::di::Deps<platform::di::Arg<std::shared_ptr<IFloatingCashItemProvider>>,
                                            platform::di::Arg<std::shared_ptr<IFloatingCashItemModifier>>,
                                            IFloatingCashItemView>;
    using PostInject = platform::di::Deps<foundation::lifetime::IDisposer>;
    FloatingCashItemController(std::shared_ptr<IFloatingCashItemProvider> floatingCashItemProvider,
                               std::shared_ptr<IFloatingCashItemModifier> floatingCashItemModifier,
                               std::shared_ptr<IFloatingCashItemView> floatingCashView);
    ~FloatingCashItemController() override;
    using Factory =
        platform::di::Factory<FloatingCashItemController, std::shared_ptr<IFloatingCashItemProvider>,
                              std::shared_ptr<IFloatingCashItemModifier>>;

    const std::shared_ptr<IFloatingCashItemView>& View() const { return floatingCashView_; }

private:
    void Show();

    std::shared_ptr<IFloatingCashItemProvider> floatingCashItemProvider_;
    std::shared_ptr<IFloatingCashItemModifier> floatingCashItemModifier_;
    std::shared_ptr<IFloatingCashItemView> floatingCashView_;
};

}  // namespace corvalla::economy::cash_gain
