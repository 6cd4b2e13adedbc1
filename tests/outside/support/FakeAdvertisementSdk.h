/*
 * Stands in for an advertisement SDK: the game's calls are recorded in public fields, and the test
 * plays the vendor's side by raising events. Listeners are held weakly and called synchronously,
 * on the thread of the test.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/ads/IAdvertisementSdk.h"

namespace corvalla::outside::testing {

// An SDK the test drives: it reports what the game asked of it, and Ready, Error and Finish call
// the registered listeners back as a vendor's SDK would.
class FakeAdvertisementSdk final : public platform::ads::IAdvertisementSdk {
public:
    void AddListener(std::weak_ptr<platform::ads::IAdvertisementListener> listener) override {
        listeners_.push_back(std::move(listener));
    }
    void Initialize(std::string_view id, bool test) override {
        gameId = std::string(id);
        testMode = test;
        ++initializeCount;
    }
    // One placement at most is ready at a time: a later Ready() replaces the earlier one.
    bool IsReady(std::string_view placementId) const override { return placementId == readyPlacement; }
    // The call is recorded before the hook runs, so onShow already finds it in shown and may call
    // Finish() from inside, as if the advertisement ended at once.
    void Show(std::string_view placementId) override {
        shown.emplace_back(placementId);
        if (onShow) {
            onShow();
        }
    }

    // The placement is stored before listeners hear of it, so one that asks IsReady() from its
    // callback gets true. Error() clears it first for the same reason.
    void Ready(std::string_view placementId) {
        readyPlacement = std::string(placementId);
        Each([&](auto& listener) { listener.OnAdvertisementReady(placementId); });
    }
    void Error() {
        readyPlacement.clear();
        Each([](auto& listener) { listener.OnAdvertisementError("no fill"); });
    }
    // Reports the placement last made ready, so call Ready() beforehand. The placement stays ready
    // afterwards.
    void Finish(platform::ads::AdShowResult result) {
        Each([&](auto& listener) { listener.OnAdvertisementFinish(readyPlacement, result); });
    }
    // Counts registrations, including listeners that have since been destroyed.
    std::size_t ListenerCount() const { return listeners_.size(); }

    std::string gameId;
    bool testMode = false;
    int initializeCount = 0;
    std::string readyPlacement;
    std::vector<std::string> shown;
    std::function<void()> onShow;

private:
    // Locking keeps a listener alive for the length of its call, and expired ones are skipped. The
    // loop walks the list itself, so a listener must not register another from within its
    // callback.
    template <class F>
    void Each(F call) {
        for (const auto& weak : listeners_) {
            if (auto listener = weak.lock()) {
                call(*listener);
            }
        }
    }

    std::vector<std::weak_ptr<platform::ads::IAdvertisementListener>> listeners_;
};

}  // namespace corvalla::outside::testing
