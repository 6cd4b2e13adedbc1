/*
 * Runs a tween as a clock that turns elapsed time into a loop index, a position in that loop and
 * an eased progress, which the subclass shows through Render. Step, Restart and Complete move the
 * clock through AdvanceTo, which runs callbacks; Goto uses SeekSilent, which runs none.
 * EnsureLayout works out the loop length late, and must have run before Locate or TotalLength is
 * used. Callbacks may restart or kill their own tween, so the playback code remembers the
 * generation it began with and returns once Interrupted sees a change.
 */
#include "platform/tween/Tween.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>
#include <string>

#include "platform/core/Errors.h"

namespace corvalla::platform::tween {

using core::ArgumentOutOfRangeError;
using core::InvalidOperationError;

Tween::Tween(std::shared_ptr<TweenErrorSink> errors, Ease ease) : errors_(std::move(errors)), ease_(ease) {
    // Guarded dereferences errors_ without a check, so it must never be null.
    if (!errors_)
        errors_ = std::make_shared<TweenErrorSink>();
}

// --- settings --------------------------------------------------------------------------------

Tween& Tween::SetEase(Ease ease) {
    if (!EaseExtensions::IsDefined(ease)) {
        throw ArgumentOutOfRangeError("ease", "Unknown ease " + std::to_string(static_cast<int>(ease)));
    }
    ease_ = ease;
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType loopType) {
    if (loops == 0 || loops < -1)
        throw ArgumentOutOfRangeError("loops", "Loops must be -1 (endless) or at least 1");
    // The range test relies on Restart and Incremental being the lowest and highest enum values; a
    // loop type added outside them would be rejected here.
    const int type = static_cast<int>(loopType);
    if (type < static_cast<int>(LoopType::Restart) || type > static_cast<int>(LoopType::Incremental)) {
        throw ArgumentOutOfRangeError("loopType", "Unknown loop type " + std::to_string(type));
    }
    if (parent_ != nullptr && loops < 0)
        throw InvalidOperationError("A tween inside a sequence can't loop endlessly");
    // Runs after the argument checks and before the first assignment, so a throw leaves the tween
    // as it was.
    RequireEditable("SetLoops");
    loops_ = loops;
    loopType_ = loopType;
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    if (!std::isfinite(seconds) || seconds < 0.0f)
        throw ArgumentOutOfRangeError("seconds", "Delay must be 0 or more");
    RequireEditable("SetDelay");
    delay_ = seconds;
    return *this;
}

Tween& Tween::SetAutoKill(bool autoKill) {
    autoKill_ = autoKill;
    return *this;
}

Tween& Tween::SetTarget(const void* target) {
    target_ = target;
    return *this;
}

Tween& Tween::OnStart(Callback callback) {
    onStart_ = Wrap(std::move(callback));
    return *this;
}

Tween& Tween::OnUpdate(Callback callback) {
    onUpdate_ = Wrap(std::move(callback));
    return *this;
}

Tween& Tween::OnStepComplete(Callback callback) {
    onStepComplete_ = Wrap(std::move(callback));
    return *this;
}

Tween& Tween::OnComplete(Callback callback) {
    onComplete_ = Wrap(std::move(callback));
    return *this;
}

Tween& Tween::OnKill(Callback callback) {
    // Also drops callbacks added through AddOnKill; an empty callback therefore just clears the
    // list.
    onKill_.clear();
    return AddOnKill(std::move(callback));
}

Tween& Tween::AddOnKill(Callback callback) {
    if (callback)
        onKill_.push_back(Wrap(std::move(callback)));
    return *this;
}

// Not const: the first call may have to compute the length, which then stays fixed.
float Tween::Duration(bool includeLoops) {
    EnsureLayout();
    if (!includeLoops)
        return static_cast<float>(duration_);
    if (loops_ < 0)
        return std::numeric_limits<float>::infinity();
    return static_cast<float>(duration_ * loops_);
}

// --- playback control ------------------------------------------------------------------------

void Tween::Play() {
    RequireRoot("Play");
    if (!killed_ && !complete_)
        playing_ = true;
}

void Tween::Pause() {
    RequireRoot("Pause");
    playing_ = false;
}

void Tween::Restart(bool includeDelay) {
    RequireRoot("Restart");
    if (killed_)
        return;
    Rewind();
    playing_ = true;
    // Skipping the delay starts the clock at its end. With a delay of 2, the start is 0 and the
    // tween waits, or 2 and the first frame is shown inside this call.
    const double start = includeDelay ? 0.0 : delay_;
    if (start >= delay_) {
        AdvanceTo(start);
    } else {
        elapsed_ = start;
    }
}

void Tween::Goto(float position, bool andPlay) {
    RequireRoot("Goto");
    if (!std::isfinite(position))
        throw ArgumentOutOfRangeError("position", "Position must be a finite number");
    if (killed_)
        return;
    // Must come before Rewind, which puts values back only once the layout is done.
    EnsureLayout();
    Rewind();
    const double loopsLength = TotalLength() - delay_;
    // For endless loops the upper bound is infinite, so only negative positions are clamped.
    SeekSilent(delay_ + std::clamp(static_cast<double>(position), 0.0, loopsLength));
    playing_ = andPlay && !complete_;
}

void Tween::Complete() {
    RequireRoot("Complete");
    if (killed_ || complete_)
        return;
    EnsureLayout();
    if (loops_ > 0) {
        AdvanceTo(TotalLength());
        return;
    }
    // Endless loops end with the current loop.
    const unsigned generation = generation_;
    // A tween still in its delay is moved to the end of it, so that OnStart runs and the loop is
    // prepared before its end is shown.
    AdvanceTo(std::max(elapsed_, delay_));
    if (Interrupted(generation) || complete_)
        return;
    RenderLoopTime(duration_, currentLoop_, RenderMode::Play);
    if (Interrupted(generation))
        return;
    Invoke(onUpdate_, "OnUpdate");
    if (Interrupted(generation))
        return;
    Finish(generation);
}

void Tween::Kill(bool complete) {
    RequireRoot("Kill");
    if (killed_)
        return;
    if (complete) {
        // With auto-kill on, completing normally kills the tween already. Otherwise it is killed
        // below, even if a callback restarted it meanwhile.
        Complete();
        if (killed_)
            return;
    }
    KillTree();
}

// A nested tween's own playing_ flag is ignored; it plays while its sequence does and it is not
// complete.
bool Tween::IsPlaying() const {
    if (parent_ != nullptr)
        return !complete_ && parent_->IsPlaying();
    return playing_ && !killed_ && !complete_;
}

// --- time ------------------------------------------------------------------------------------

void Tween::Step(double delta) {
    if (!playing_ || killed_ || complete_ || parent_ != nullptr)
        return;
    AdvanceTo(elapsed_ + delta);
}

// Plays the run forward to `elapsed`, running callbacks; every loop crossed on the way is played
// to its end. Stops as soon as a callback rewinds or kills the tween.
void Tween::AdvanceTo(double elapsed) {
    const unsigned generation = generation_;
    elapsed_ = elapsed;
    if (elapsed < delay_)
        return;
    // Left until the delay has passed, so a length that depends on the start value is measured
    // when the motion begins, unless it was asked for earlier.
    EnsureLayout();
    if (!runStarted_) {
        // Set before the callback, so OnStart runs once per run; Rewind clears it.
        runStarted_ = true;
        Invoke(onStart_, "OnStart");
        if (Interrupted(generation))
            return;
    }
    EnterLoopIfNeeded();
    Position target = Locate(elapsed - delay_);
    if (duration_ <= 0.0 && loops_ < 0)
        target.loop = currentLoop_ + 1;  // endless and instant: a loop per step
    // With 1-second loops, going from 0.5 to 2.3 shows the end of loops 0 and 1, running
    // OnStepComplete after each, then shows loop 2 at 0.3. The last loop of a finite tween is not
    // crossed here: Finish runs its OnStepComplete.
    while (currentLoop_ < target.loop) {
        RenderLoopTime(duration_, currentLoop_, RenderMode::Play);
        if (Interrupted(generation))
            return;
        Invoke(onStepComplete_, "OnStepComplete");
        if (Interrupted(generation))
            return;
        ++currentLoop_;
        EnterLoopIfNeeded();
    }
    RenderLoopTime(target.timeInLoop, currentLoop_, RenderMode::Play);
    if (Interrupted(generation))
        return;
    Invoke(onUpdate_, "OnUpdate");
    if (Interrupted(generation))
        return;
    if (target.atEnd)
        Finish(generation);
}

// Shows the run at `elapsed` without running callbacks. The caller has rewound the values.
void Tween::SeekSilent(double elapsed) {
    elapsed_ = elapsed;
    if (elapsed < delay_)
        return;
    EnsureLayout();
    const Position target = Locate(elapsed - delay_);
    // runStarted_ stays false, so OnStart still runs when play continues from here.
    currentLoop_ = target.loop;
    RenderLoopTime(target.timeInLoop, target.loop, RenderMode::Silent);
    // Marks the loop as entered, so that playing on from here doesn't call PreparePass for it
    // again.
    preparedLoop_ = target.loop;
    complete_ = target.atEnd;
}

void Tween::RenderLoopTime(double timeInLoop, int loop, RenderMode mode) {
    // A loop without length counts as finished, which also avoids dividing by zero. On a backward
    // loop the progress is flipped before easing, so the value retraces the same curve: 0.5 s into
    // a 2-second loop gives 0.25, flipped to 0.75.
    double linear = duration_ > 0.0 ? std::clamp(timeInLoop / duration_, 0.0, 1.0) : 1.0;
    const bool forward = IsForwardLoop(loop);
    if (!forward)
        linear = 1.0 - linear;
    Render(EaseExtensions::Evaluate(ease_, linear), loop, forward, mode);
}

void Tween::EnterLoopIfNeeded() {
    if (preparedLoop_ == currentLoop_)
        return;
    preparedLoop_ = currentLoop_;
    PreparePass(currentLoop_, IsForwardLoop(currentLoop_));
}

void Tween::Finish(unsigned generation) {
    // State is settled before the callbacks run, so a Restart from inside them starts cleanly and
    // the generation check then skips the auto-kill. A nested tween is never killed here.
    complete_ = true;
    if (parent_ == nullptr)
        playing_ = false;
    Invoke(onStepComplete_, "OnStepComplete");
    if (Interrupted(generation))
        return;
    Invoke(onComplete_, "OnComplete");
    if (Interrupted(generation))
        return;
    if (parent_ == nullptr && autoKill_)
        KillTree();
}

void Tween::Rewind() {
    // Makes an AdvanceTo or Complete that is still on the call stack stop after its current
    // callback.
    ++generation_;
    if (layoutDone_)
        RewindValues();
    elapsed_ = 0.0;
    currentLoop_ = 0;
    preparedLoop_ = -1;
    complete_ = false;
    runStarted_ = false;
}

void Tween::EnsureLayout() {
    if (layoutDone_)
        return;
    const double duration = ComputeDuration();
    // A negative, infinite or NaN length becomes 0, an instant tween, so later divisions need only
    // test for above 0.
    duration_ = std::isfinite(duration) && duration > 0.0 ? duration : 0.0;
    layoutDone_ = true;
}

// Finds the loop and the time inside it. With three 2-second loops, 5 gives loop 2 at 1 s; 6 gives
// loop 2 at its full 2 s with atEnd set, rather than the start of a loop 3 that doesn't exist. An
// instant endless tween has no time to measure, so it stays in its current loop and AdvanceTo
// moves it on.
Tween::Position Tween::Locate(double timeAfterDelay) const {
    if (duration_ <= 0.0) {
        if (loops_ > 0)
            return {loops_ - 1, 0.0, true};
        return {currentLoop_, 0.0, false};
    }
    const double loopsDone = std::floor(std::max(timeAfterDelay, 0.0) / duration_);
    if (loops_ > 0 && loopsDone >= loops_)
        return {loops_ - 1, duration_, true};
    // The cap keeps the cast within int and leaves room for the + 1 in CompletedLoops.
    const int loop = loopsDone >= INT_MAX - 1 ? INT_MAX - 1 : static_cast<int>(loopsDone);
    return {loop, timeAfterDelay - loopsDone * duration_, false};
}

double Tween::TotalLength() const {
    if (loops_ < 0)
        return std::numeric_limits<double>::infinity();
    return delay_ + duration_ * loops_;
}

// --- end of life -----------------------------------------------------------------------------

void Tween::KillTree() {
    if (killed_)
        return;
    // Set first, so a Kill from OnKilled or a callback returns at once and OnKill runs once.
    killed_ = true;
    playing_ = false;
    ++generation_;
    OnKilled();
    // Copied because a callback may add to or clear onKill_ during the loop.
    const std::vector<CallbackPtr> callbacks = onKill_;
    for (const CallbackPtr& callback : callbacks) Invoke(callback, "OnKill");
}

// Ends the tween without calling OnKilled or any OnKill callback; the runner's destructor uses it.
void Tween::Abandon() {
    if (!killed_) {
        killed_ = true;
        playing_ = false;
        ++generation_;
    }
    ReleaseResources();
}

void Tween::ReleaseResources() {
    onStart_.reset();
    onUpdate_.reset();
    onStepComplete_.reset();
    onComplete_.reset();
    onKill_.clear();
}

// --- helpers ---------------------------------------------------------------------------------

void Tween::Invoke(const CallbackPtr& callback, std::string_view name) {
    if (!callback)
        return;
    const CallbackPtr keep = callback;  // the callback may replace itself while it runs
    Guarded(name, [&] { (*keep)(); });
}

Tween::CallbackPtr Tween::Wrap(Callback callback) {
    // An empty callback is stored as null, which Invoke skips.
    return callback ? std::make_shared<const Callback>(std::move(callback)) : nullptr;
}

void Tween::RequireRoot(std::string_view operation) const {
    if (parent_ != nullptr) {
        throw InvalidOperationError(std::string(operation) +
                                    ": a tween inside a sequence is controlled by its sequence");
    }
}

void Tween::RequireEditable(std::string_view operation) const {
    // A tween outside a sequence passes at any time. Inside one, the limit is the sequence's
    // layout, which may be computed before playback, for example by asking for its Duration.
    if (parent_ != nullptr && parent_->layoutDone_) {
        throw InvalidOperationError(std::string(operation) +
                                    ": the sequence holding this tween has already started");
    }
}

}  // namespace corvalla::platform::tween
