/*
 * Keeps a total equal to base times factor: SetBaseValue and the factor subscription both end in
 * Recompute, which alone writes the total.
 */
#include "economy/boost/BoostableValue.h"

#include "platform/core/Errors.h"

namespace corvalla::economy::boost {

BoostableValue::BoostableValue(const std::shared_ptr<foundation::lifetime::IDisposer>& disposer,
                               std::shared_ptr<IBoostFactorProvider> boostFactorProvider)
    : boostFactorProvider_(std::move(boostFactorProvider)) {
    if (!boostFactorProvider_) {
        throw platform::core::ArgumentNullError("boostFactorProvider");
    }
    disposer->Add(totalValue_.AsDisposable());
    factorSubscription_ = boostFactorProvider_->Factor().Subscribe([this] { Recompute(); });
    disposer->Add(factorSubscription_);
}

BoostableValue::~BoostableValue() {
    try {
        // The factor callback holds a raw this and the bag may outlive this object, so the
        // subscription has to end here.
        factorSubscription_->Dispose();
    } catch (...) {
        // Unsubscribing cannot fail in a way anyone could act on here.
    }
}

void BoostableValue::SetBaseValue(double value) {
    baseValue_ = value;
    Recompute();
}

void BoostableValue::Recompute() {
    // A base of 10 with factor 2 gives 20, and 10 again at factor 1, because the base is kept
    // unboosted.
    totalValue_.SetValue(baseValue_ * boostFactorProvider_->Factor().Value());
}

}  // namespace corvalla::economy::boost
