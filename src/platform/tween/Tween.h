#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/tween/Ease.h"
#include "platform/tween/LoopType.h"
#include "platform/tween/TweenErrorSink.h"

namespace corvalla::platform::tween {

class Sequence;
class TweenRunner;

// Only the runner makes tweens; the key keeps their constructors usable with std::make_shared.
class TweenKey {
    friend class TweenRunner;
    TweenKey() = default;
};

// Base of every tween: timing (delay, duration, loops, ease), playback control and callbacks.
//
// Time moves only when the runner's Update advances it. A new tween plays from the next Update;
// Restart rewinds and starts at once (OnStart and anything at time 0 run inside the call).
// With auto-kill (the default) a finished tween is killed; without it, it stays complete and can
// be restarted until someone kills it. Callbacks, getters and setters that throw are reported to
// the runner's error handler and the tween goes on.
//
// A tween inside a sequence is driven by the sequence: its own playback controls throw.
class Tween {
public:
    using Callback = std::function<void()>;

    virtual ~Tween() = default;
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    // Settings. Delay and loops of a tween inside a sequence are fixed once the sequence starts.
    Tween& SetEase(Ease ease);
    Tween& SetLoops(int loops, LoopType loopType = LoopType::Restart);  // loops >= 1, or -1 for ever
    Tween& SetDelay(float seconds);
    Tween& SetAutoKill(bool autoKill);
    Tween& SetTarget(const void* target);  // lets the runner kill all tweens of one object

    // Callbacks; each setter replaces the earlier callback, AddOnKill keeps those already there.
    Tween& OnStart(Callback callback);         // first update of each run, after the delay
    Tween& OnUpdate(Callback callback);        // after every update that moved the tween
    Tween& OnStepComplete(Callback callback);  // end of every loop
    Tween& OnComplete(Callback callback);      // end of the last loop, or Complete()
    Tween& OnKill(Callback callback);
    Tween& AddOnKill(Callback callback);

    Ease GetEase() const { return ease_; }
    int Loops() const { return loops_; }
    LoopType GetLoopType() const { return loopType_; }
    float Delay() const { return static_cast<float>(delay_); }
    bool AutoKill() const { return autoKill_; }
    const void* Target() const { return target_; }
    // Length of one loop, or of all loops (infinite for endless loops). A speed-based tween learns
    // its length when it starts; asking earlier reads its start value now.
    float Duration(bool includeLoops = true);
    int CompletedLoops() const { return complete_ ? currentLoop_ + 1 : currentLoop_; }

    // Playback. Play resumes a paused tween (not a complete one: restart it). Goto jumps to a
    // position (seconds after the delay, loops included) without running callbacks. Complete jumps to
    // the end values (of the current loop for endless loops) and runs OnComplete. Kill stops the
    // tween for good, completing it first when asked; it runs OnKill once.
    void Play();
    void Pause();
    void Restart(bool includeDelay = true);
    void Goto(float position, bool andPlay = false);
    void Complete();
    void Kill(bool complete = false);

    bool IsActive() const { return !killed_; }
    bool IsPlaying() const;
    bool IsComplete() const { return complete_; }
    bool IsNested() const { return parent_ != nullptr; }

protected:
    enum class RenderMode : int { Play = 0, Silent = 1 };
    using CallbackPtr = std::shared_ptr<const Callback>;

    Tween(std::shared_ptr<TweenErrorSink> errors, Ease ease);

    // Length of one loop in seconds; called once, when the tween first needs it.
    virtual double ComputeDuration() = 0;
    // Shows the tween at shaped progress `progress` (0..1, beyond for overshooting eases) of loop
    // `loop`, travelling forwards or backwards (the back half of a yoyo).
    virtual void Render(double progress, int loop, bool forward, RenderMode mode) = 0;
    // Called when a loop begins to be played.
    virtual void PreparePass(int /*loop*/, bool /*forward*/) {}
    // Puts back the start values, where they are known.
    virtual void RewindValues() {}
    virtual void OnKilled() {}
    // Drops callbacks and everything they hold; called once the tween is killed and forgotten.
    virtual void ReleaseResources();

    void Invoke(const CallbackPtr& callback, std::string_view name);
    template <typename F>
    void Guarded(std::string_view name, F&& action) {
        try {
            action();
        } catch (...) {
            errors_->Report(name, std::current_exception());
        }
    }
    static CallbackPtr Wrap(Callback callback);

    unsigned Generation() const { return generation_; }
    bool Interrupted(unsigned generation) const { return generation != generation_ || killed_; }
    bool IsLaidOut() const { return layoutDone_; }
    bool HasRunStarted() const { return runStarted_; }
    double LoopDuration() const { return duration_; }
    const std::shared_ptr<TweenErrorSink>& Errors() const { return errors_; }
    void RequireEditable(std::string_view operation) const;

private:
    friend class Sequence;
    friend class TweenRunner;

    struct Position {
        int loop = 0;
        double timeInLoop = 0.0;
        bool atEnd = false;
    };

    void Step(double delta);
    void AdvanceTo(double elapsed);
    void SeekSilent(double elapsed);
    void RenderLoopTime(double timeInLoop, int loop, RenderMode mode);
    void EnterLoopIfNeeded();
    void Finish(unsigned generation);
    void Rewind();
    void KillTree();
    void Abandon();
    void EnsureLayout();
    Position Locate(double timeAfterDelay) const;
    bool IsForwardLoop(int loop) const { return !(loopType_ == LoopType::Yoyo && loop % 2 == 1); }
    double TotalLength() const;  // delay plus all loops; infinite for endless loops
    void RequireRoot(std::string_view operation) const;

    std::shared_ptr<TweenErrorSink> errors_;
    Ease ease_;
    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    double delay_ = 0.0;
    bool autoKill_ = true;
    const void* target_ = nullptr;
    Tween* parent_ = nullptr;  // the sequence that owns this tween

    CallbackPtr onStart_, onUpdate_, onStepComplete_, onComplete_;
    std::vector<CallbackPtr> onKill_;

    double duration_ = 0.0;
    double elapsed_ = 0.0;  // time of this run, delay included
    int currentLoop_ = 0;
    int preparedLoop_ = -1;    // loop whose pass state is set up
    unsigned generation_ = 0;  // bumped by rewinds and kills so that running loops notice them
    bool layoutDone_ = false;
    bool runStarted_ = false;
    bool playing_ = true;
    bool complete_ = false;
    bool killed_ = false;
};

}  // namespace corvalla::platform::tween
