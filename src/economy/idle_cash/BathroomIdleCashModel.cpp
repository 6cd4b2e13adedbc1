/*
 * Turns the guest throughput into the restroom's income per second. A signal from either
 * subscribed source runs Update, which reads all its inputs afresh instead of using the signalled
 * value.
 */
#include "economy/idle_cash/BathroomIdleCashModel.h"

namespace corvalla::economy::idle_cash {

BathroomIdleCashModel::BathroomIdleCashModel(
    std::shared_ptr<ICustomerThroughputProvider> customerThroughputProvider,
    std::shared_ptr<world::bathroom::IBathroomProvider> bathroomProvider,
    std::shared_ptr<actors::data::IActorBehaviourData> actorBehaviourData)
    : customerThroughputProvider_(std::move(customerThroughputProvider)),
      bathroomProvider_(std::move(bathroomProvider)),
      actorBehaviourData_(std::move(actorBehaviourData)) {
    disposer_->Add(idleCashPerSecond_.AsDisposable());
    disposer_->Add(customerThroughputProvider_->CustomersPerSecond().Subscribe([this] { Update(); }));
    disposer_->Add(bathroomProvider_->IncomeAmount().Subscribe([this] { Update(); }));
}

BathroomIdleCashModel::~BathroomIdleCashModel() {
    disposer_->Dispose();
}

void BathroomIdleCashModel::Update() {
    // The chance is held in percent, hence the division by 100: 0.5 groups per second x a fee of 4
    // x 30 % gives 0.6. The chance is not subscribed to, so a change of it counts from the next
    // signal.
    idleCashPerSecond_.SetValue(customerThroughputProvider_->CustomersPerSecond().Value() *
                                bathroomProvider_->BaseIncomeAmount() *
                                (actorBehaviourData_->ToiletDecisionSuccessChance() / 100.0));
}

}  // namespace corvalla::economy::idle_cash
