/*
 * Validates and stores the values of the floating cash text's animation. The helpers return a
 * value that passes and throw for one that does not, so they can sit in the initializer list and a
 * bad value stops construction there.
 */
#include "presentation/effects/CashGainAnimationData.h"

#include <cmath>

#include "platform/core/Errors.h"

namespace corvalla::presentation::effects {

namespace {

float RequireSeconds(float seconds, const char* name) {
    // The finite test is needed for NaN, as NaN < 0 is false; 0 passes and -0.5 throws.
    if (!std::isfinite(seconds) || seconds < 0.0f) {
        throw platform::core::ArgumentOutOfRangeError(name, "must be a finite number of seconds, 0 or more");
    }
    return seconds;
}

// An enum variable can hold a number that matches no enumerator, so the type alone does not rule
// out an unknown ease.
platform::tween::Ease RequireEase(platform::tween::Ease ease, const char* name) {
    if (!platform::tween::EaseExtensions::IsDefined(ease)) {
        throw platform::core::ArgumentOutOfRangeError(name, "is not an ease the game knows");
    }
    return ease;
}

}  // namespace

CashGainAnimationData::CashGainAnimationData(float moveEndValue, float firstSequenceDurationSeconds,
                                             platform::tween::Ease firstSequenceEase,
                                             float secondSequenceDurationSeconds,
                                             platform::tween::Ease secondSequenceEase,
                                             float delayBetweenSequencesInSeconds)
    : moveEndValue_(moveEndValue),
      firstSequenceDurationSeconds_(
          RequireSeconds(firstSequenceDurationSeconds, "FirstSequenceDurationSeconds")),
      firstSequenceEase_(RequireEase(firstSequenceEase, "FirstSequenceEase")),
      secondSequenceDurationSeconds_(
          RequireSeconds(secondSequenceDurationSeconds, "SecondSequenceDurationSeconds")),
      secondSequenceEase_(RequireEase(secondSequenceEase, "SecondSequenceEase")),
      delayBetweenSequencesInSeconds_(
          RequireSeconds(delayBetweenSequencesInSeconds, "DelayBetweenSequencesInSeconds")) {
    // Runs after the initializers, so a bad duration is reported first. Negative values such as
    // -1.5 are accepted here.
    if (!std::isfinite(moveEndValue)) {
        throw platform::core::ArgumentOutOfRangeError("MoveEndValue", "must be a finite number");
    }
}

}  // namespace corvalla::presentation::effects
