#pragma once

#include "economy/collectible_cash/ICollectibleCashView.h"
#include "platform/di/Dependencies.h"
#include "platform/rx/Subject.h"

namespace corvalla::economy::collectible_cash {

// The tip jar until the world is drawn; Tap stands for the player.
class HeadlessCollectibleCashView final : public ICollectibleCashView {
public:
    using Interfaces = platform::di::Interfaces<ICollectibleCashView>;
    using Dependencies = platform::di::Deps<>;

    void SetIsFull(bool full) override { isFull = full; }
    void SetCollectButtonVisible(bool visible) override { buttonVisible = visible; }
    platform::core::Vector3 CashGainAnchorPosition() const override { return anchor; }
    platform::rx::Observable<platform::rx::Unit> OnCollectClicked() const override { return clicked_; }

    void Tap() {
        if (buttonVisible) {
            clicked_.OnNext(platform::rx::Unit{});
        }
    }

    bool isFull = false;
    bool buttonVisible = false;
    platform::core::Vector3 anchor{};

private:
    platform::rx::Subject<platform::rx::Unit> clicked_;
};

}  // namespace corvalla::economy::collectible_cash
