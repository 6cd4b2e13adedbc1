#pragma once

#include "economy/cash_gain/IFloatingCashItemModifier.h"
#include "economy/cash_gain/IFloatingCashItemProvider.h"
#include "foundation/lifetime/AbstractDisposableFeature.h"
#include "foundation/lifetime/IDisposer.h"
#include "platform/di/Context.h"
#include "platform/di/Dependencies.h"
#include "platform/rx/Subject.h"

namespace corvalla::economy::cash_gain {

// The state of one floating cash text. Showing an amount does not make the item active: its
// controller does so, synchronously, inside the show event, so the pool cannot hand it out twice.
class FloatingCashItemModel final : public foundation::lifetime::AbstractDisposableFeature,
                                    public IFloatingCashItemProvider,
                                    public IFloatingCashItemModifier {
public:
    using Dependencies = platform::di::Deps<>;
    using PostInject = platform::di::Deps<foundation::lifetime::IDisposer>;
    FloatingCashItemModel();
    ~FloatingCashItemModel() override;
    using Factory = platform::di::Factory<FloatingCashItemModel>;

    bool IsActive() const override { return isActive_; }
    double Amount() const override { return amount_; }
    const platform::core::Vector3& Position() const override { return position_; }
    platform::rx::Observable<platform::rx::Unit> OnShowAmount() const override { return onShowAmount_; }

    void SetIsActive(bool isActive) override { isActive_ = isActive; }
    void ShowAmountAt(double amount, const platform::core::Vector3& position) override;

private:
    bool isActive_ = false;
    double amount_ = 0.0;
    platform::core::Vector3 position_{};
    platform::rx::Subject<platform::rx::Unit> onShowAmount_;
};

}  // namespace corvalla::economy::cash_gain
