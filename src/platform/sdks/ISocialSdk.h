#pragma once

#include <functional>

namespace corvalla::platform::sdks {

// The social network's SDK of the platform. Main thread only.
class ISocialSdk {
public:
    virtual ~ISocialSdk() = default;

    virtual bool IsInitialized() const = 0;
    // onInitialized runs once the SDK has tried to start (ask IsInitialized whether it did);
    // onShowGame runs whenever the SDK hides the game (false) or shows it again (true).
    virtual void Initialize(std::function<void()> onInitialized,
                            std::function<void(bool shown)> onShowGame) = 0;
    virtual void ActivateApp() = 0;
};

}  // namespace corvalla::platform::sdks
