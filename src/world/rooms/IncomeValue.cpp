/*
 * Keeps an income total equal to the base value times the boost factor, recomputed from both
 * inputs whenever either one changes.
 */
#include "world/rooms/IncomeValue.h"

#include "platform/core/Errors.h"

namespace corvalla::world::rooms {

IncomeValue::IncomeValue(std::shared_ptr<economy::boost::IBoostFactorProvider> boostFactorProvider,
                         platform::rx::CompositeDisposable& disposer)
    : boostFactorProvider_(std::move(boostFactorProvider)) {
    if (!boostFactorProvider_) {
        throw platform::core::ArgumentNullError("boostFactorProvider");
    }
    disposer.Add(totalValue_.AsDisposable());
    // The callback captures this, so the bag must be disposed before this object is destroyed. A
    // base of 10 with factor 2 gives 20.
    disposer.Add(boostFactorProvider_->Factor().Subscribe([this](double) { Recompute(); }));
}

void IncomeValue::SetBaseValue(double value) {
    baseValue_ = value;
    Recompute();
}

void IncomeValue::Recompute() {
    totalValue_.SetValue(baseValue_ * boostFactorProvider_->Factor().Value());
}

}  // namespace corvalla::world::rooms
