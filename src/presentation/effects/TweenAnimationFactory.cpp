/*
 * Assembles one paused tween from two nested sequences with a pause between them, each made of
 * linear tweens that drive a single value of the text. The tweens reach the text through weak
 * pointers, so an animation does not keep its text alive. The configured values are read during
 * the build, so a later change to them does not reach a tween already made.
 */
#include "presentation/effects/TweenAnimationFactory.h"

#include "platform/core/Errors.h"

namespace corvalla::presentation::effects {

namespace {

using platform::tween::Ease;
using platform::tween::Tween;
using Weak = std::weak_ptr<ICashGainText>;

// One value of the text, linear: the part it sits in gives the ease. A text gone meanwhile
// reads as the end value and takes nothing.
std::shared_ptr<Tween> TweenOf(platform::tween::TweenRunner& tweens, Weak text,
                               float (ICashGainText::*get)() const, void (ICashGainText::*set)(float),
                               float endValue, float seconds) {
    auto tween = tweens.To<float>(
        [text, get, endValue] {
            auto alive = text.lock();
            return alive ? ((*alive).*get)() : endValue;
        },
        [text, set](float value) {
            if (auto alive = text.lock()) {
                ((*alive).*set)(value);
            }
        },
        endValue, seconds);
    tween->SetEase(Ease::Linear);
    return tween;
}

}  // namespace

TweenAnimationFactory::TweenAnimationFactory(std::shared_ptr<ICashGainAnimationData> cashGainAnimationData,
                                             std::shared_ptr<platform::tween::TweenRunner> tweens)
    : cashGainAnimationData_(std::move(cashGainAnimationData)), tweens_(std::move(tweens)) {}

std::shared_ptr<Tween> TweenAnimationFactory::CreateCashGainTween(std::shared_ptr<ICashGainText> cashText) {
    if (!cashText) {
        throw platform::core::ArgumentNullError("cashText");
    }
    const ICashGainAnimationData& data = *cashGainAnimationData_;
    // Set at once and not by a tween: the text must stay unseen while the returned tween is
    // paused, and the fade in needs 0 as its start.
    cashText->SetAlpha(0.0f);
    // The target is absolute and uses the height at this moment: a text at 2 with a move of 3
    // rises to 5. Place the text before asking for its tween.
    const float riseTo = cashText->LocalY() + data.MoveEndValue();
    const Weak text = cashText;
    auto& tweens = *tweens_;

    auto appear = tweens.CreateSequence();
    // Appended alone, so the rise waits for it and the growth that follows starts from scale 0.
    appear->Append(
        TweenOf(tweens, text, &ICashGainText::Scale, &ICashGainText::SetScale, 0.0f, KShrinkSeconds));
    appear->Append(TweenOf(tweens, text, &ICashGainText::LocalY, &ICashGainText::SetLocalY, riseTo,
                           data.FirstSequenceDurationSeconds()));
    // Join runs this beside the rise appended last, so a first duration of 0.5 s makes the whole
    // part 0.51 s long, not 1.01 s.
    appear->Join(TweenOf(tweens, text, &ICashGainText::Alpha, &ICashGainText::SetAlpha, 1.0f,
                         data.FirstSequenceDurationSeconds()));
    appear->Join(TweenOf(tweens, text, &ICashGainText::Scale, &ICashGainText::SetScale, 1.0f,
                         data.FirstSequenceDurationSeconds()));
    appear->SetEase(data.FirstSequenceEase());

    auto vanish = tweens.CreateSequence();
    vanish->Append(TweenOf(tweens, text, &ICashGainText::Scale, &ICashGainText::SetScale, 0.0f,
                           data.SecondSequenceDurationSeconds()));
    vanish->Join(TweenOf(tweens, text, &ICashGainText::Alpha, &ICashGainText::SetAlpha, 0.0f,
                         data.SecondSequenceDurationSeconds()));
    vanish->SetEase(data.SecondSequenceEase());

    auto sequence = tweens.CreateSequence();
    sequence->Append(appear);
    sequence->AppendInterval(data.DelayBetweenSequencesInSeconds());
    sequence->Append(vanish);
    // Keeps the tween after it has finished, so that it can be restarted.
    sequence->SetAutoKill(false);
    // Nothing moves until the caller plays it.
    sequence->Pause();
    return sequence;
}

}  // namespace corvalla::presentation::effects
