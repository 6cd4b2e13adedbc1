#pragma once

#include <functional>
#include <string>

#include "platform/core/Vector.h"

namespace corvalla::economy::cash_gain {

// The drawn side of one floating cash text: a label under a container placed in the world, and
// its rise-and-fade animation.
class IFloatingCashItemView {
public:
    virtual ~IFloatingCashItemView() = default;

    virtual void SetPosition(const platform::core::Vector3& position) = 0;
    virtual void SetCashGainText(const std::string& text) = 0;
    // Plays the animation from its beginning (a running one starts over) and calls onCompleted
    // once when it has finished; an animation cut short by Stop calls nothing.
    virtual void Play(std::function<void()> onCompleted) = 0;
    virtual void Stop() = 0;
};

}  // namespace corvalla::economy::cash_gain
