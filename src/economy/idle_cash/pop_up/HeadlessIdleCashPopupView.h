/*
 * Stands in for a drawn pop-up by storing what it is told in public members that can be read back.
 * The setters, Open and Close only record state, and a setter works whether or not the pop-up is
 * open. Input runs the other way: the Tap methods publish on two subjects, whose subscribers see a
 * tap only when the recorded state would let a player make it.
 */
#pragma once

#include <map>
#include <string>

#include "economy/idle_cash/pop_up/IIdleCashPopupView.h"
#include "platform/di/Dependencies.h"
#include "platform/rx/Subject.h"

namespace corvalla::economy::idle_cash::pop_up {

// The pop-up until the panels are drawn: keeps what it shows; Tap* stand for the player.
class HeadlessIdleCashPopupView final : public IIdleCashPopupView {
public:
    using Interfaces = platform::di::Interfaces<IIdleCashPopupView>;
    using Dependencies = platform::di::Deps<>;

    // This setter and those below overwrite the last value; no history is kept.
    void SetTitle(const std::string& text) override { title = text; }
    void SetBalanceTitle(const std::string& text) override { balanceTitle = text; }
    void SetEarned(const std::string& text) override { earned = text; }
    void SetSpent(const std::string& text) override { spent = text; }
    void SetProfit(const std::string& text) override { profit = text; }
    void SetIdleTime(const std::string& text) override { idleTime = text; }
    void SetContinueButtonText(const std::string& text) override { continueButtonText = text; }
    void SetPaymentSuccessfulText(const std::string& text) override { paymentSuccessfulText = text; }
    void SetPaymentFailedText(const std::string& text) override { paymentFailedText = text; }
    void SetDoubleIdleCashAdLabel(const std::string& text) override { doubleIdleCashAdLabel = text; }
    void SetWatchAdButtonText(const std::string& text) override { watchAdButtonText = text; }
    void SetBonusProfit(const std::string& text) override { bonusProfit = text; }
    void SetTotalOutlineIsProfit(bool isProfit) override { outlineIsProfit = isProfit; }
    void SetIsBonusProfitApplied(bool applied) override { isBonusProfitApplied = applied; }
    void SetIsAdAvailable(bool available) override { isAdAvailable = available; }
    void SetIsAdButtonVisible(bool visible) override { isAdButtonVisible = visible; }
    void SetStaffFired(const std::map<staff::StaffType, int>& fired) override { staffFired = fired; }
    void SetWatchAdButtonInteractable(bool interactable) override { watchAdInteractable = interactable; }
    platform::rx::Observable<platform::rx::Unit> OnWatchAdClicked() const override { return watchAd_; }
    platform::rx::Observable<platform::rx::Unit> OnCollectClicked() const override { return collect_; }
    // Opening an already open view counts again, so openings shows how often it was asked for, not
    // how often it changed from closed.
    void Open() override {
        isOpen = true;
        ++openings;
    }
    // Texts, flags and the fired staff keep their last values after closing.
    void Close() override { isOpen = false; }

    // All four flags must be set; they start false, so a tap does nothing until the view is open
    // and the ad button is available, visible and interactable.
    void TapWatchAd() {
        if (isOpen && isAdAvailable && isAdButtonVisible && watchAdInteractable) {
            watchAd_.OnNext(platform::rx::Unit{});
        }
    }
    // Collecting depends on the open state alone and does not itself close the view.
    void TapCollect() {
        if (isOpen) {
            collect_.OnNext(platform::rx::Unit{});
        }
    }

    std::string title, balanceTitle, earned, spent, profit, idleTime, continueButtonText,
        paymentSuccessfulText, paymentFailedText, doubleIdleCashAdLabel, watchAdButtonText, bonusProfit;
    bool outlineIsProfit = false;
    bool isBonusProfitApplied = false;
    bool isAdAvailable = false;
    bool isAdButtonVisible = false;
    bool watchAdInteractable = false;
    bool isOpen = false;
    int openings = 0;
    std::map<staff::StaffType, int> staffFired;

private:
    platform::rx::Subject<platform::rx::Unit> watchAd_;
    platform::rx::Subject<platform::rx::Unit> collect_;
};

}  // namespace corvalla::economy::idle_cash::pop_up
