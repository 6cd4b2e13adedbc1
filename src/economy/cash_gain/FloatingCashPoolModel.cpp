/*
 * Finds an idle text by walking the pool from its oldest item and adds a model and controller pair
 * when none is idle.
 */
#include "economy/cash_gain/FloatingCashPoolModel.h"

namespace corvalla::economy::cash_gain {

FloatingCashPoolModel::FloatingCashPoolModel(
    std::shared_ptr<FloatingCashItemModel::Factory> floatingCashItemModelFactory,
    std::shared_ptr<FloatingCashItemController::Factory> floatingCashItemControllerFactory)
    : floatingCashItemModelFactory_(std::move(floatingCashItemModelFactory)),
      floatingCashItemControllerFactory_(std::move(floatingCashItemControllerFactory)) {}

void FloatingCashPoolModel::ShowAmountAt(double amount, const platform::core::Vector3& position) {
    for (auto& item : floatingCashPool_) {
        if (!item.ItemModel->IsActive()) {
            item.ItemModel->ShowAmountAt(amount, position);
            return;
        }
    }
    CreateItem().ItemModel->ShowAmountAt(amount, position);
}

FloatingCashPoolItem& FloatingCashPoolModel::CreateItem() {
    auto model = floatingCashItemModelFactory_->Create();
    // The same model is passed twice: as the provider the controller reads and as the modifier it
    // changes.
    auto controller = floatingCashItemControllerFactory_->Create(model, model);
    floatingCashPool_.push_back({std::move(model), std::move(controller)});
    // This reference holds only until the next push_back, which may move the vector's elements.
    return floatingCashPool_.back();
}

}  // namespace corvalla::economy::cash_gain
