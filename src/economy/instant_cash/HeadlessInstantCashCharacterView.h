/*
 * Keeps what it is told in public fields and turns Tap into a click event, with nothing drawn. The
 * button starts inactive, so a tap before SetButtonActive(true) is dropped, not held back for
 * later.
 */
#pragma once

#include "economy/instant_cash/IInstantCashCharacterView.h"
#include "platform/di/Dependencies.h"
#include "platform/rx/Subject.h"

namespace corvalla::economy::instant_cash {

// The guest's world button until the world is drawn; Tap stands for the player.
class HeadlessInstantCashCharacterView final : public IInstantCashCharacterView {
public:
    using Interfaces = platform::di::Interfaces<IInstantCashCharacterView>;
    using Dependencies = platform::di::Deps<>;

    void SetPosition(const platform::core::Vector3& value) override { position = value; }
    void SetButtonActive(bool active) override { buttonActive = active; }
    platform::rx::Observable<platform::rx::Unit> OnButtonClicked() const override { return clicked_; }

    // Subscribers run inside this call, and Tap keeps the interface's rule that clicks come only
    // while the button is active.
    void Tap() {
        if (buttonActive) {
            clicked_.OnNext(platform::rx::Unit{});
        }
    }

    platform::core::Vector3 position{};
    bool buttonActive = false;

private:
    platform::rx::Subject<platform::rx::Unit> clicked_;
};

}  // namespace corvalla::economy::instant_cash
