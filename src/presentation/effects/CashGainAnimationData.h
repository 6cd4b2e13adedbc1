#pragma once

#include "presentation/effects/ICashGainAnimationData.h"

namespace corvalla::presentation::effects {

// The floating cash text's animation values (a configuration asset). Refused at construction
// (ArgumentOutOfRangeError naming the value): a rise that is not a finite number, a duration or
// delay below 0 or not finite, an ease the game does not know.
class CashGainAnimationData final : public ICashGainAnimationData {
public:
    CashGainAnimationData(float moveEndValue, float firstSequenceDurationSeconds,
                          platform::tween::Ease firstSequenceEase, float secondSequenceDurationSeconds,
                          platform::tween::Ease secondSequenceEase, float delayBetweenSequencesInSeconds);

    float MoveEndValue() const override { return moveEndValue_; }
    float FirstSequenceDurationSeconds() const override { return firstSequenceDurationSeconds_; }
    platform::tween::Ease FirstSequenceEase() const override { return firstSequenceEase_; }
    float SecondSequenceDurationSeconds() const override { return secondSequenceDurationSeconds_; }
    platform::tween::Ease SecondSequenceEase() const override { return secondSequenceEase_; }
    float DelayBetweenSequencesInSeconds() const override { return delayBetweenSequencesInSeconds_; }

private:
    float moveEndValue_;
    float firstSequenceDurationSeconds_;
    platform::tween::Ease firstSequenceEase_;
    float secondSequenceDurationSeconds_;
    platform::tween::Ease secondSequenceEase_;
    float delayBetweenSequencesInSeconds_;
};

}  // namespace corvalla::presentation::effects
