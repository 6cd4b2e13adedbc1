#pragma once

#include <map>

#include "economy/staff/StaffType.h"
#include "platform/rx/IReadOnlyReactiveProperty.h"
#include "platform/rx/Observable.h"
#include "platform/rx/ReactiveCommand.h"
#include "platform/rx/Unit.h"

namespace corvalla::economy::idle_cash::pop_up {

// The latest return's figures, for the idle-cash pop-up.
class IIdleCashPopUpProvider {
public:
    virtual ~IIdleCashPopUpProvider() = default;

    // One event for each return that earned cash.
    virtual platform::rx::Observable<platform::rx::Unit> OnTriggerPanelOpen() const = 0;
    // The profit, each time the player confirms the pop-up.
    virtual platform::rx::Observable<double> OnIdleCashCollected() const = 0;
    virtual const platform::rx::IReadOnlyReactiveProperty<double>& IdleSeconds() const = 0;
    virtual const platform::rx::IReadOnlyReactiveProperty<double>& CashEarned() const = 0;
    virtual const platform::rx::IReadOnlyReactiveProperty<double>& CashSpent() const = 0;
    // CashEarned - CashSpent.
    virtual const platform::rx::IReadOnlyReactiveProperty<double>& CashProfit() const = 0;
    // CashProfit > 0: only then is the video offered.
    virtual bool IsTotalProfit() const = 0;
    // One event when the video has paid the profit once more.
    virtual platform::rx::Observable<platform::rx::Unit> OnAdRewardReceived() const = 0;
    virtual const std::map<staff::StaffType, int>& StaffFired() const = 0;
    virtual bool IsMaxIdleTime() const = 0;
    virtual platform::rx::ReactiveCommand<>& ShowAdCommand() = 0;
};

// The player's confirmation.
class IIdleCashPopUpModifier {
public:
    virtual ~IIdleCashPopUpModifier() = default;
    // Announces the profit on OnIdleCashCollected; moves no cash.
    virtual void Continue() = 0;
};

}  // namespace corvalla::economy::idle_cash::pop_up
