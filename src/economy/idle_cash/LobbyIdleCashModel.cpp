/*
 * Publishes the lobby's share of the idle income from a single subscription: each welcome rate
 * that arrives is multiplied by the base income read at that moment, so 0.5 per second at an
 * income of 8 gives 4.
 */
#include "economy/idle_cash/LobbyIdleCashModel.h"

namespace corvalla::economy::idle_cash {

LobbyIdleCashModel::LobbyIdleCashModel(
    std::shared_ptr<ICustomerThroughputProvider> customerThroughputProvider,
    std::shared_ptr<world::lobby::ILobbyProvider> lobbyProvider)
    : customerThroughputProvider_(std::move(customerThroughputProvider)),
      lobbyProvider_(std::move(lobbyProvider)) {
    disposer_->Add(idleCashPerSecond_.AsDisposable());
    disposer_->Add(customerThroughputProvider_->LobbyCustomersPerSecond().Subscribe(
        [this](double rate) { idleCashPerSecond_.SetValue(rate * lobbyProvider_->BaseIncomeAmount()); }));
}

LobbyIdleCashModel::~LobbyIdleCashModel() {
    // Ends the subscription, whose callback captures this object.
    disposer_->Dispose();
}

}  // namespace corvalla::economy::idle_cash
