#pragma once

#include <map>
#include <string>

#include "economy/staff/StaffType.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"
#include "presentation/panels/IPanelView.h"

namespace corvalla::presentation::idle_cash {

// The idle-cash pop-up (a panel of the panel framework, opened by its own controller): what was
// earned and spent, the profit or loss, the time away, who quit, the video that pays the profit
// again, and "Let's go!".
class IIdleCashPopupView : public virtual panels::IPanelView {
public:
    virtual void SetTitle(const std::string& text) = 0;
    virtual void SetBalanceTitle(const std::string& text) = 0;
    virtual void SetEarned(const std::string& text) = 0;
    virtual void SetSpent(const std::string& text) = 0;
    virtual void SetProfit(const std::string& text) = 0;
    virtual void SetIdleTime(const std::string& text) = 0;
    virtual void SetContinueButtonText(const std::string& text) = 0;
    virtual void SetPaymentSuccessfulText(const std::string& text) = 0;
    virtual void SetPaymentFailedText(const std::string& text) = 0;
    virtual void SetDoubleIdleCashAdLabel(const std::string& text) = 0;
    virtual void SetWatchAdButtonText(const std::string& text) = 0;
    virtual void SetBonusProfit(const std::string& text) = 0;
    // The profit bar (true) or the loss bar around the total.
    // The bar behind the total: the profit's or the loss's sprite.
    virtual void SetTotalOutlineSprite(const std::string& spriteName) = 0;
    virtual void SetIsBonusProfitApplied(bool applied) = 0;
    virtual void SetIsAdAvailable(bool available) = 0;
    virtual void SetIsAdButtonVisible(bool visible) = 0;
    // One icon per staff type with its count, shown when above 0, and the all-paid or
    // not-all-paid line.
    virtual void SetStaffFired(const std::map<economy::staff::StaffType, int>& staffFired) = 0;
    virtual void SetWatchAdButtonInteractable(bool interactable) = 0;
    virtual platform::rx::Observable<platform::rx::Unit> OnWatchAdClicked() const = 0;
    virtual platform::rx::Observable<platform::rx::Unit> OnCollectClicked() const = 0;
};

}  // namespace corvalla::presentation::idle_cash
