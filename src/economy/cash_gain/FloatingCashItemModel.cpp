/*
 * Holds the latest amount and position of one floating text and signals its subscribers to read
 * them.
 */
#include "economy/cash_gain/FloatingCashItemModel.h"

#include "platform/rx/Disposable.h"

namespace corvalla::economy::cash_gain {

FloatingCashItemModel::FloatingCashItemModel() {
    disposer_->Add(platform::rx::Disposable::Create([this] { onShowAmount_.OnCompleted(); }));
}

FloatingCashItemModel::~FloatingCashItemModel() {
    disposer_->Dispose();
}

void FloatingCashItemModel::ShowAmountAt(double amount, const platform::core::Vector3& position) {
    // Both values are stored before the event, because the controller reads them while OnNext
    // runs.
    position_ = position;
    amount_ = amount;
    onShowAmount_.OnNext(platform::rx::Unit{});
}

}  // namespace corvalla::economy::cash_gain
