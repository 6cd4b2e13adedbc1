/*
 * Stands in for a drawn offer panel by storing what it is told in public fields and turning
 * simulated taps into click events. The setters and Open or Close only change state; TapYes and
 * TapNo are what reach the subscribers of the click streams. Closing resets nothing, so texts,
 * icon and the Yes button's state carry over to the next opening until they are set again.
 */
#pragma once

#include <string>

#include "economy/instant_cash/IInstantCashCharacterPanelView.h"
#include "platform/di/Dependencies.h"
#include "platform/rx/Subject.h"

namespace corvalla::economy::instant_cash {

// The offer panel until the panels are drawn: keeps what it shows; Tap* stand for the player.
class HeadlessInstantCashCharacterPanelView final : public IInstantCashCharacterPanelView {
public:
    using Interfaces = platform::di::Interfaces<IInstantCashCharacterPanelView>;
    using Dependencies = platform::di::Deps<>;

    void SetCashAmountText(const std::string& text) override { cashAmountText = text; }
    void SetIcon(InstantCashBubbleIconVariant variant) override { icon = variant; }
    void SetYesButtonText(const std::string& text) override { yesButtonText = text; }
    void SetNoButtonText(const std::string& text) override { noButtonText = text; }
    void SetYesButtonInteractable(bool interactable) override { yesInteractable = interactable; }
    platform::rx::Observable<platform::rx::Unit> OnYesClicked() const override { return yesClicked_; }
    platform::rx::Observable<platform::rx::Unit> OnNoClicked() const override { return noClicked_; }
    void Open() override { isOpen_ = true; }
    void Close() override { isOpen_ = false; }
    bool IsOpen() const override { return isOpen_; }

    // Behaves like a disabled button: the tap is dropped, not kept for later, while
    // yesInteractable is false.
    void TapYes() {
        if (yesInteractable) {
            yesClicked_.OnNext(platform::rx::Unit{});
        }
    }
    // No has no such condition. Neither tap looks at isOpen_, so a closed panel still emits
    // clicks.
    void TapNo() { noClicked_.OnNext(platform::rx::Unit{}); }

    std::string cashAmountText;
    std::string yesButtonText;
    std::string noButtonText;
    InstantCashBubbleIconVariant icon = InstantCashBubbleIconVariant::Variant1;
    // Starts false, so Yes does nothing until SetYesButtonInteractable(true) has been called.
    bool yesInteractable = false;

private:
    platform::rx::Subject<platform::rx::Unit> yesClicked_;
    platform::rx::Subject<platform::rx::Unit> noClicked_;
    bool isOpen_ = false;
};

}  // namespace corvalla::economy::instant_cash
