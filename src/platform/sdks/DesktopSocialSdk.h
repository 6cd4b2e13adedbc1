#pragma once

#include "platform/sdks/ISocialSdk.h"

namespace corvalla::platform::sdks {

// Desktops have no social SDK to show: it starts at once and never covers the game.
class DesktopSocialSdk final : public ISocialSdk {
public:
    bool IsInitialized() const override { return initialized_; }
    void Initialize(std::function<void()> onInitialized, std::function<void(bool)>) override {
        initialized_ = true;
        if (onInitialized) {
            onInitialized();
        }
    }
    void ActivateApp() override { ++activations_; }

    int Activations() const { return activations_; }

private:
    bool initialized_ = false;
    int activations_ = 0;
};

}  // namespace corvalla::platform::sdks
