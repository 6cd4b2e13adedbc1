#pragma once

#include <memory>
#include <vector>

#include "economy/cash_gain/FloatingCashItemController.h"
#include "economy/cash_gain/FloatingCashItemModel.h"
#include "economy/cash_gain/IFloatingCashModifier.h"
#include "platform/di/Dependencies.h"

namespace corvalla::economy::cash_gain {

// One model and one controller (with its view) per floating text.
struct FloatingCashPoolItem {
    std::shared_ptr<FloatingCashItemModel> ItemModel;
    std::shared_ptr<FloatingCashItemController> Controller;
};

// The floating cash texts: an amount goes to the first free item in creation order, and a new
// item is made only when every existing one is showing. Items live as long as the pool.
class FloatingCashPoolModel final : public IFloatingCashModifier {
public:
    using Interfaces = platform::di::Interfaces<IFloatingCashModifier>;
    using Dependencies =
        platform::di::Deps<FloatingCashItemModel::Factory, FloatingCashItemController::Factory>;
    FloatingCashPoolModel(
        std::shared_ptr<FloatingCashItemModel::Factory> floatingCashItemModelFactory,
        std::shared_ptr<FloatingCashItemController::Factory> floatingCashItemControllerFactory);

    void ShowAmountAt(double amount, const platform::core::Vector3& position) override;

    const std::vector<FloatingCashPoolItem>& Items() const { return floatingCashPool_; }

private:
    FloatingCashPoolItem& CreateItem();

    std::shared_ptr<FloatingCashItemModel::Factory> floatingCashItemModelFactory_;
    std::shared_ptr<FloatingCashItemController::Factory> floatingCashItemControllerFactory_;
    std::vector<FloatingCashPoolItem> floatingCashPool_;
};

}  // namespace corvalla::economy::cash_gain
