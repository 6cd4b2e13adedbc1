/*
 * Declares the drawn pop-up as both a panel and the view its controller fills. Text setters mostly
 * write straight to a label, but the two payment texts are held back until SetStaffFired chooses
 * between them. Availability and permission for the video are held as separate flags and combined
 * into one button state. Taps leave as the buttons' own streams, and the getters give access to
 * the widgets themselves.
 */
#pragma once

#include <map>
#include <memory>

#include "platform/tween/TweenRunner.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiSystem.h"
#include "presentation/idle_cash/IIdleCashPopupView.h"
#include "presentation/panels/views/PanelFrame.h"
#include "presentation/panels/views/PanelView.h"
#include "presentation/ui_kit/views/WidgetBuilder.h"

namespace corvalla::presentation::idle_cash::views {

// The idle-cash pop-up drawn on the shared panel frame: the time away, what was earned and spent,
// the total on a profit or loss bar, who quit for want of wages, the video that pays the profit
// again and "Let's go!". Only "Let's go!" closes it: the close button and the background do not.
class IdleCashPopupView final : public panels::views::PanelView, public IIdleCashPopupView {
public:
    // The tween runner goes into the frame; the view keeps no pointer of its own to it.
    IdleCashPopupView(std::shared_ptr<platform::ui::UiSystem> ui,
                      std::shared_ptr<ui_kit::views::WidgetBuilder> widgets,
                      std::shared_ptr<platform::tween::TweenRunner> tweens);

    void SetTitle(const std::string& text) override { frame_->Title()->SetText(text); }
    void SetBalanceTitle(const std::string& text) override { balanceTitle_->SetText(text); }
    void SetEarned(const std::string& text) override { earned_->SetText(text); }
    void SetSpent(const std::string& text) override { spent_->SetText(text); }
    void SetProfit(const std::string& text) override { profit_->SetText(text); }
    void SetIdleTime(const std::string& text) override { idleTime_->SetText(text); }
    void SetContinueButtonText(const std::string& text) override { continueText_->SetText(text); }
    // Stored, not shown: SetStaffFired puts it on the staff line when nobody was fired.
    void SetPaymentSuccessfulText(const std::string& text) override { paymentSuccessful_ = text; }
    // The counterpart for when at least one listed staff member was fired; it too has to be set
    // before SetStaffFired.
    void SetPaymentFailedText(const std::string& text) override { paymentFailed_ = text; }
    void SetDoubleIdleCashAdLabel(const std::string& text) override { adLabel_->SetText(text); }
    void SetWatchAdButtonText(const std::string& text) override { watchText_->SetText(text); }
    void SetBonusProfit(const std::string& text) override { bonusProfit_->SetText(text); }
    void SetTotalOutlineSprite(const std::string& spriteName) override;
    // Shows or hides the label only. Its text comes from SetBonusProfit, and the watch button
    // beneath it stays as it was.
    void SetIsBonusProfitApplied(bool applied) override { bonusProfit_->SetActive(applied); }
    // One half of the button's state: a tap also needs SetWatchAdButtonInteractable(true).
    void SetIsAdAvailable(bool available) override;
    // Takes the label above the button along with it, and leaves both interactability flags
    // unchanged, so they still hold when the button is shown again.
    void SetIsAdButtonVisible(bool visible) override;
    // Call it after both payment texts are set, and again whenever they change. It rewrites every
    // listed type's count, so nothing remains from an earlier opening.
    void SetStaffFired(const std::map<economy::staff::StaffType, int>& staffFired) override;
    // The other half of the button's state. False blocks the button even while a video is
    // available.
    void SetWatchAdButtonInteractable(bool interactable) override;
    platform::rx::Observable<platform::rx::Unit> OnWatchAdClicked() const override {
        return watchButton_->OnButtonClicked();
    }
    platform::rx::Observable<platform::rx::Unit> OnCollectClicked() const override {
        return continueButton_->OnButtonClicked();
    }
    // The panel's own close clicks are not offered: the pop-up closes by "Let's go!" only.
    std::optional<platform::rx::Observable<platform::rx::Unit>> OnCloseButton() const override {
        return std::nullopt;
    }

    // The view owns the frame, so the reference is good only while the view lives.
    const panels::views::PanelFrame& Frame() const { return *frame_; }
    // This getter and the ones after it return references to the members; copy the pointer to keep
    // a widget beyond the view's life.
    const std::shared_ptr<platform::ui::Label>& Earned() const { return earned_; }
    const std::shared_ptr<platform::ui::Label>& Spent() const { return spent_; }
    const std::shared_ptr<platform::ui::Label>& Profit() const { return profit_; }
    const std::shared_ptr<platform::ui::Label>& IdleTime() const { return idleTime_; }
    const std::shared_ptr<platform::ui::Label>& StaffLine() const { return staffLine_; }
    const std::shared_ptr<platform::ui::Image>& TotalOutline() const { return totalOutline_; }
    const std::shared_ptr<ui_kit::views::ReactiveButton>& WatchButton() const { return watchButton_; }
    const std::shared_ptr<ui_kit::views::ReactiveButton>& ContinueButton() const { return continueButton_; }
    // Has an entry for each type the constructor lists. After SetStaffFired a hidden type's label
    // still reads "x0", so its text does not tell whether the icon shows.
    const std::map<economy::staff::StaffType, std::shared_ptr<platform::ui::Label>>& StaffCounts() const {
        return staffCounts_;
    }

private:
    // The frame must not be null, as the base is initialised from it.
    IdleCashPopupView(std::shared_ptr<platform::ui::UiSystem> ui,
                      std::shared_ptr<ui_kit::views::WidgetBuilder> widgets,
                      std::unique_ptr<panels::views::PanelFrame> frame);
    void RefreshWatchButton();

    std::shared_ptr<platform::ui::UiSystem> ui_;
    // Needed after construction too: SetTotalOutlineSprite looks up sprites by name through it.
    std::shared_ptr<ui_kit::views::WidgetBuilder> widgets_;
    std::unique_ptr<panels::views::PanelFrame> frame_;
    std::shared_ptr<platform::ui::Label> idleTime_;
    std::shared_ptr<platform::ui::Label> balanceTitle_;
    std::shared_ptr<platform::ui::Label> earned_;
    std::shared_ptr<platform::ui::Label> spent_;
    // Parent of the profit label, which is stretched inside it with a margin of 20 left and right.
    std::shared_ptr<platform::ui::Image> totalOutline_;
    std::shared_ptr<platform::ui::Label> profit_;
    std::shared_ptr<platform::ui::Label> staffLine_;
    // Parent of the staff icons, switched off as a whole when nobody was fired.
    std::shared_ptr<platform::ui::UiElement> staffRow_;
    // Filled once in the constructor, for the same list of types that SetStaffFired walks. That is
    // why at() finds each entry there; it would throw for a type left out.
    std::map<economy::staff::StaffType, std::shared_ptr<platform::ui::Image>> staffIcons_;
    std::map<economy::staff::StaffType, std::shared_ptr<platform::ui::Label>> staffCounts_;
    std::shared_ptr<platform::ui::Label> adLabel_;
    std::shared_ptr<ui_kit::views::ReactiveButton> watchButton_;
    // The watch button's own caption, found by name, so that the text can change without
    // rebuilding the button.
    std::shared_ptr<platform::ui::Label> watchText_;
    std::shared_ptr<platform::ui::Label> bonusProfit_;
    std::shared_ptr<ui_kit::views::ReactiveButton> continueButton_;
    std::shared_ptr<platform::ui::Label> continueText_;
    std::string paymentSuccessful_;
    std::string paymentFailed_;
    // Both flags start false, so the button cannot be used until each has been set to true.
    bool adAvailable_ = false;
    bool adInteractable_ = false;
};

}  // namespace corvalla::presentation::idle_cash::views
