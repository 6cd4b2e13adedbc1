#pragma once

#include <memory>

#include "platform/tween/Tween.h"
#include "presentation/effects/ICashGainText.h"

namespace corvalla::presentation::effects {

// Makes a floating cash text's animation once, when the text is made; the text keeps it and
// restarts it for every amount it shows.
class ICashGainAnimationFactory {
public:
    virtual ~ICashGainAnimationFactory() = default;
    // A paused animation that stays alive when it completes. It makes the text transparent at
    // once and holds the text weakly. Throws ArgumentNullError without a text.
    virtual std::shared_ptr<platform::tween::Tween> CreateCashGainTween(
        std::shared_ptr<ICashGainText> cashText) = 0;
};

}  // namespace corvalla::presentation::effects
