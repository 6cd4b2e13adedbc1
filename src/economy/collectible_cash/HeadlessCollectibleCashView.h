/*
 * Keeps the view's state in plain public fields instead of drawing it: the setters write the
 * fields, and a test reads them back. A subject carries taps from Tap to whoever subscribed
 * through OnCollectClicked.
 */
#pragma once

#include <string>

#include "economy/collectible_cash/ICollectibleCashView.h"
#include "platform/di/Dependencies.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/Subject.h"

namespace corvalla::economy::collectible_cash {

// The tip jar where nothing is drawn (tests); Tap stands for the player.
class HeadlessCollectibleCashView final : public ICollectibleCashView {
public:
    using Interfaces = platform::di::Interfaces<ICollectibleCashView>;
    using Dependencies = platform::di::Deps<>;

    void SetJarSprite(const std::string& spriteName) override { jarSprite = spriteName; }
    void SetCollectButtonVisible(bool visible) override { buttonVisible = visible; }
    platform::core::Vector3 CashGainAnchorPosition() const override { return anchor; }
    platform::rx::Observable<platform::rx::Unit> OnCollectClicked() const override { return clicked_; }
    // The returned handle captures this view, so it must not be disposed after the view is gone.
    // Hovering is one flag, not a count: after two starts, disposing either handle clears it.
    platform::rx::DisposablePtr StartIconHover() override {
        isHovering = true;
        return platform::rx::Disposable::Create([this] { isHovering = false; });
    }

    void Tap() {
        // The button starts hidden, so a tap publishes nothing until SetCollectButtonVisible(true)
        // was called.
        if (buttonVisible) {
            clicked_.OnNext(platform::rx::Unit{});
        }
    }

    std::string jarSprite;
    bool buttonVisible = false;
    bool isHovering = false;
    platform::core::Vector3 anchor{};

private:
    platform::rx::Subject<platform::rx::Unit> clicked_;
};

}  // namespace corvalla::economy::collectible_cash
