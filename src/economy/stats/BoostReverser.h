#pragma once

#include <functional>
#include <utility>

#include "platform/rx/IDisposable.h"

namespace corvalla::economy::stats {

// Takes a bonus back: the first Dispose runs the action, later ones do nothing.
class BoostReverser final : public platform::rx::IDisposable {
public:
    explicit BoostReverser(std::function<void()> reverseAction) : reverseAction_(std::move(reverseAction)) {}

    void Dispose() override {
        if (isDisposed_) {
            return;
        }
        isDisposed_ = true;
        reverseAction_();
    }

private:
    std::function<void()> reverseAction_;
    bool isDisposed_ = false;
};

}  // namespace corvalla::economy::stats
