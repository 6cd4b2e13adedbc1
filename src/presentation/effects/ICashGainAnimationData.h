#pragma once

#include "platform/tween/Ease.h"

namespace corvalla::presentation::effects {

// The rise-and-fade of a floating cash text: it grows in while rising, holds, then shrinks and
// fades away.
class ICashGainAnimationData {
public:
    virtual ~ICashGainAnimationData() = default;
    // How far the text rises, in world units.
    virtual float MoveEndValue() const = 0;
    virtual float FirstSequenceDurationSeconds() const = 0;
    virtual platform::tween::Ease FirstSequenceEase() const = 0;
    virtual float SecondSequenceDurationSeconds() const = 0;
    virtual platform::tween::Ease SecondSequenceEase() const = 0;
    virtual float DelayBetweenSequencesInSeconds() const = 0;
};

}  // namespace corvalla::presentation::effects
