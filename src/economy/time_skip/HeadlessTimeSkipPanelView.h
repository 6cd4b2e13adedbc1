/*
 * Keeps what is set on the panel in plain fields and turns simulated taps into click events,
 * without drawing anything. Texts and the button state can be read back directly, while clicks
 * leave through two subjects handed out as observables. Opening and closing only flip a flag,
 * which decides whether a tap gets through.
 */
#pragma once

#include <string>

#include "economy/time_skip/ITimeSkipPanelView.h"
#include "platform/di/Dependencies.h"
#include "platform/rx/Subject.h"

namespace corvalla::economy::time_skip {

// The offer panel until the panels are drawn; Tap* stand for the player.
class HeadlessTimeSkipPanelView final : public ITimeSkipPanelView {
public:
    using Interfaces = platform::di::Interfaces<ITimeSkipPanelView>;
    using Dependencies = platform::di::Deps<>;

    void SetTitle(const std::string& text) override { title = text; }
    void SetPrompt(const std::string& text) override { prompt = text; }
    void SetCallToAction(const std::string& text) override { callToAction = text; }
    void SetYesButtonInteractable(bool interactable) override { yesInteractable = interactable; }
    platform::rx::Observable<platform::rx::Unit> OnYesClicked() const override { return yes_; }
    platform::rx::Observable<platform::rx::Unit> OnNoClicked() const override { return no_; }
    void Open() override { isOpen_ = true; }
    void Close() override { isOpen_ = false; }
    bool IsOpen() const override { return isOpen_; }

    void TapYes() {
        // After Open alone nothing is emitted, because yesInteractable starts as false and must be
        // set first.
        if (isOpen_ && yesInteractable) {
            yes_.OnNext(platform::rx::Unit{});
        }
    }
    void TapNo() {
        // There is no enabled flag here: an open panel can be declined even while yes is disabled.
        if (isOpen_) {
            no_.OnNext(platform::rx::Unit{});
        }
    }

    std::string title, prompt, callToAction;
    bool yesInteractable = false;

private:
    platform::rx::Subject<platform::rx::Unit> yes_;
    platform::rx::Subject<platform::rx::Unit> no_;
    bool isOpen_ = false;
};

}  // namespace corvalla::economy::time_skip
