/*
 * Stands in for the idle cash pop-up so that its controller can run without a UI. The setters
 * store their values in public fields for tests to read, while taps and changes of visibility go
 * out through private subjects. Traffic therefore runs both ways: the controller writes fields and
 * listens, and a test reads fields and taps.
 */
#pragma once

#include <map>
#include <optional>
#include <string>

#include "platform/rx/Subject.h"
#include "presentation/idle_cash/IIdleCashPopupView.h"

namespace corvalla::presentation::idle_cash::testing {

// The pop-up where nothing is drawn: keeps what it shows; Tap* stand for the player.
class HeadlessIdleCashPopupView final : public IIdleCashPopupView {
public:
    void SetTitle(const std::string& text) override { title = text; }
    void SetBalanceTitle(const std::string& text) override { balanceTitle = text; }
    // Each opening fills the figures once, also when it refills the open pop-up.
    void SetEarned(const std::string& text) override {
        earned = text;
        ++fillings;
    }
    void SetSpent(const std::string& text) override { spent = text; }
    void SetProfit(const std::string& text) override { profit = text; }
    void SetIdleTime(const std::string& text) override { idleTime = text; }
    void SetContinueButtonText(const std::string& text) override { continueButtonText = text; }
    void SetPaymentSuccessfulText(const std::string& text) override { paymentSuccessfulText = text; }
    void SetPaymentFailedText(const std::string& text) override { paymentFailedText = text; }
    void SetDoubleIdleCashAdLabel(const std::string& text) override { doubleIdleCashAdLabel = text; }
    void SetWatchAdButtonText(const std::string& text) override { watchAdButtonText = text; }
    void SetBonusProfit(const std::string& text) override { bonusProfit = text; }
    void SetTotalOutlineSprite(const std::string& spriteName) override { outlineSprite = spriteName; }
    void SetIsBonusProfitApplied(bool applied) override { isBonusProfitApplied = applied; }
    void SetIsAdAvailable(bool available) override { isAdAvailable = available; }
    void SetIsAdButtonVisible(bool visible) override { isAdButtonVisible = visible; }
    // The whole map is kept, entries with a count of 0 included, so a test can tell "nobody quit"
    // from a type that was never reported.
    void SetStaffFired(const std::map<economy::staff::StaffType, int>& fired) override { staffFired = fired; }
    void SetWatchAdButtonInteractable(bool interactable) override { watchAdInteractable = interactable; }
    platform::rx::Observable<platform::rx::Unit> OnWatchAdClicked() const override { return watchAd_; }
    platform::rx::Observable<platform::rx::Unit> OnCollectClicked() const override { return collect_; }
    // The flag changes before the signal, so a listener that asks Visible() already gets the new
    // state. Opening an open pop-up signals true again; nothing is filtered here.
    void Open() override {
        isOpen = true;
        visible_.OnNext(true);
    }
    void Close() override {
        isOpen = false;
        visible_.OnNext(false);
    }
    // Only "Let's go!" closes it.
    std::optional<platform::rx::Observable<platform::rx::Unit>> OnCloseButton() const override {
        return std::nullopt;
    }
    platform::rx::Observable<bool> OnVisibleChanged() const override { return visible_; }
    std::string Name() const override { return "IdleCashPopup"; }
    bool Visible() const override { return isOpen; }
    // There is no drawn object that could be destroyed ahead of this one, so it stays usable for
    // as long as someone holds it.
    bool IsDestroyed() const override { return false; }

    // A tap counts only when the player could really press the button: pop-up open, video
    // available, button shown and enabled. Otherwise it does nothing, so a test should check the
    // flags or the outcome and not rely on the tap alone.
    void TapWatchAd() {
        if (isOpen && isAdAvailable && isAdButtonVisible && watchAdInteractable) {
            watchAd_.OnNext(platform::rx::Unit{});
        }
    }
    // This only reports the tap. The pop-up stays open until a listener calls Close.
    void TapCollect() {
        if (isOpen) {
            collect_.OnNext(platform::rx::Unit{});
        }
    }

    std::string title, balanceTitle, earned, spent, profit, idleTime, continueButtonText,
        paymentSuccessfulText, paymentFailedText, doubleIdleCashAdLabel, watchAdButtonText, bonusProfit;
    std::string outlineSprite;
    // All flags start false, so no tap gets through until the pop-up has been filled and opened.
    bool isBonusProfitApplied = false;
    bool isAdAvailable = false;
    bool isAdButtonVisible = false;
    bool watchAdInteractable = false;
    bool isOpen = false;
    // Counts refills that isOpen cannot show: two returns with no closing between them give 2
    // while the pop-up simply stays open.
    int fillings = 0;
    std::map<economy::staff::StaffType, int> staffFired;

private:
    platform::rx::Subject<platform::rx::Unit> watchAd_;
    platform::rx::Subject<platform::rx::Unit> collect_;
    platform::rx::Subject<bool> visible_;
};

}  // namespace corvalla::presentation::idle_cash::testing
