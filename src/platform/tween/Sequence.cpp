/*
 * Plays tweens and callbacks on one timeline. The building calls check and collect items;
 * ComputeDuration turns them into entries with fixed start times, and playing works from those.
 * Render moves forward step by step through PlayForward, while silent renders and backward playing
 * rebuild the state with ShowAt. PreparePass resets the done flags and lastTime_ before a pass,
 * since they decide what still has to run. OnKilled and ReleaseResources pass the end of life on
 * to the nested tweens.
 */
#include "platform/tween/Sequence.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/Errors.h"

namespace corvalla::platform::tween {

using core::ArgumentNullError;
using core::ArgumentOutOfRangeError;
using core::InvalidOperationError;

namespace {

// Rejects NaN, infinities and negative values; 0 is allowed.
double RequirePosition(float value, const char* paramName) {
    if (!std::isfinite(value) || value < 0.0f)
        throw ArgumentOutOfRangeError(paramName, "Must be 0 or more");
    return value;
}

}  // namespace

Sequence::Sequence(TweenKey, std::shared_ptr<TweenErrorSink> errors)
    : Tween(std::move(errors), Ease::Linear) {}

// Nested tweens are shared and may outlive the sequence, so their plain back pointer has to be
// cleared.
Sequence::~Sequence() {
    for (Item& item : items_) {
        if (item.tween)
            item.tween->parent_ = nullptr;
    }
}

// --- building --------------------------------------------------------------------------------

Sequence& Sequence::Append(std::shared_ptr<Tween> tween) {
    RequireOpen("Append");
    Adopt(tween);
    AddItem({Placement::Append, 0.0, std::move(tween), nullptr});
    return *this;
}

Sequence& Sequence::Join(std::shared_ptr<Tween> tween) {
    RequireOpen("Join");
    Adopt(tween);
    AddItem({Placement::Join, 0.0, std::move(tween), nullptr});
    return *this;
}

Sequence& Sequence::Insert(float atPosition, std::shared_ptr<Tween> tween) {
    RequireOpen("Insert");
    // Checked before Adopt, so that a bad position leaves the tween without a parent and free to
    // be added again.
    const double at = RequirePosition(atPosition, "atPosition");
    Adopt(tween);
    AddItem({Placement::Insert, at, std::move(tween), nullptr});
    return *this;
}

Sequence& Sequence::AppendCallback(Callback callback) {
    RequireOpen("AppendCallback");
    if (!callback)
        throw ArgumentNullError("callback");
    AddItem({Placement::Append, 0.0, nullptr, Wrap(std::move(callback))});
    return *this;
}

Sequence& Sequence::InsertCallback(float atPosition, Callback callback) {
    RequireOpen("InsertCallback");
    const double at = RequirePosition(atPosition, "atPosition");
    if (!callback)
        throw ArgumentNullError("callback");
    AddItem({Placement::Insert, at, nullptr, Wrap(std::move(callback))});
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    RequireOpen("AppendInterval");
    AddItem({Placement::Interval, RequirePosition(seconds, "seconds"), nullptr, nullptr});
    return *this;
}

void Sequence::AddItem(Item item) {
    items_.push_back(std::move(item));
}

void Sequence::Adopt(const std::shared_ptr<Tween>& tween) {
    if (!tween)
        throw ArgumentNullError("tween");
    // Walks up from this sequence, which also catches adding an outer sequence to one nested
    // inside it. Such a cycle would make this parent chain endless.
    for (const Tween* ancestor = this; ancestor != nullptr; ancestor = ancestor->parent_) {
        if (ancestor == tween.get())
            throw InvalidOperationError("A sequence can't contain itself");
    }
    if (tween->parent_ != nullptr)
        throw InvalidOperationError("The tween already belongs to a sequence");
    if (tween->killed_)
        throw InvalidOperationError("A killed tween can't join a sequence");
    if (tween->runStarted_ || tween->elapsed_ > 0.0 || tween->complete_) {
        throw InvalidOperationError("A tween that has already played can't join a sequence");
    }
    // The layout needs a finite length to find where the next item starts.
    if (tween->loops_ < 0)
        throw InvalidOperationError("A tween inside a sequence can't loop endlessly");
    // Set only after all checks have passed, so a refused tween stays unchanged.
    tween->parent_ = this;
}

void Sequence::RequireOpen(const char* operation) const {
    if (IsLaidOut() || HasRunStarted()) {
        throw InvalidOperationError(std::string(operation) + ": a sequence can't change once it has started");
    }
    if (!IsActive())
        throw InvalidOperationError(std::string(operation) + ": the sequence was killed");
}

// --- layout ----------------------------------------------------------------------------------

double Sequence::ComputeDuration() {
    // Walks the items in the order they were added. Append 2 s, Join 3 s, an interval of 1 s and
    // another Append give the starts 0, 0 and 4. An interval leaves previousStart alone, so a Join
    // after it still lines up with the item before the interval.
    double end = 0.0;
    double previousStart = 0.0;
    for (const Item& item : items_) {
        if (item.placement == Placement::Interval) {
            end += item.at;
            continue;
        }
        double start = item.at;
        if (item.placement == Placement::Append)
            start = end;
        if (item.placement == Placement::Join)
            start = previousStart;
        double length = 0.0;
        if (item.tween) {
            item.tween->EnsureLayout();
            length = item.tween->TotalLength();
        }
        previousStart = start;
        // The maximum keeps an inserted item that finishes early from pulling the end back.
        end = std::max(end, start + length);
        entries_.push_back({start, item.tween, item.callback, false});
    }
    // PlayForward stops at the first entry beyond the time and so depends on this order. The sort
    // is stable, so items with equal starts run in the order they were added.
    std::stable_sort(entries_.begin(), entries_.end(),
                     [](const Entry& a, const Entry& b) { return a.start < b.start; });
    return end;
}

// --- playing ---------------------------------------------------------------------------------

void Sequence::Render(double progress, int /*loop*/, bool forward, RenderMode mode) {
    const double time = std::clamp(progress, 0.0, 1.0) * LoopDuration();
    if (mode == RenderMode::Play && forward) {
        PlayForward(time);
    } else {
        ShowAt(time);
        if (mode == RenderMode::Play)
            RunCallbacksPassedBackward(time);
    }
    // Written last, because RunCallbacksPassedBackward needs the previous position as its upper
    // bound.
    lastTime_ = time;
}

// Plays every item that the timeline has reached and not yet finished in this pass, in order.
void Sequence::PlayForward(double time) {
    const unsigned generation = Generation();
    for (Entry& entry : entries_) {
        if (entry.start > time)
            break;
        if (entry.done)
            continue;
        if (entry.tween) {
            // Nested tweens get time relative to their own start: timeline 5 with start 3 advances
            // the tween to 2.
            entry.tween->AdvanceTo(time - entry.start);
            entry.done = entry.tween->complete_;
        } else {
            // Marked before the call, so a render started from inside the callback does not run it
            // twice.
            entry.done = true;
            Invoke(entry.callback, "sequence callback");
        }
        // ReleaseResources empties entries_, so the loop leaves as soon as an interruption is
        // reported instead of stepping to the next entry.
        if (Interrupted(generation))
            return;
    }
}

// Shows the timeline at `time` from scratch, quietly: rewind everything, then place what it reached.
void Sequence::ShowAt(double time) {
    RewindChildren();
    for (Entry& entry : entries_) {
        // Callbacks already reached are marked done without running, so that playing on from here
        // does not run them late. An unfinished tween is set back to not done below, and
        // PlayForward continues it.
        entry.done = entry.start <= time;
        if (!entry.done || !entry.tween)
            continue;
        entry.tween->SeekSilent(time - entry.start);
        entry.done = entry.tween->complete_;
    }
}

void Sequence::RunCallbacksPassedBackward(double time) {
    const unsigned generation = Generation();
    for (auto entry = entries_.rbegin(); entry != entries_.rend(); ++entry) {
        // The window includes the new time but not the last one: stepping from 3 to 2 and then to
        // 1 runs a callback at 2 once. A callback exactly at the end of the timeline is left out
        // when a backward pass starts there.
        if (!entry->callback || entry->start < time || entry->start >= lastTime_)
            continue;
        Invoke(entry->callback, "sequence callback");
        if (Interrupted(generation))
            return;
    }
}

void Sequence::PreparePass(int loop, bool forward) {
    for (Entry& entry : entries_) entry.done = false;
    lastTime_ = forward ? 0.0 : LoopDuration();
    // The first pass has nothing to undo, and backward passes rewind in ShowAt anyway.
    if (loop > 0 && forward)
        RewindChildren();
}

void Sequence::RewindValues() {
    RewindChildren();
    for (Entry& entry : entries_) entry.done = false;
    lastTime_ = 0.0;
}

// Later items first, so that the earliest start value of a shared target wins.
void Sequence::RewindChildren() {
    for (auto entry = entries_.rbegin(); entry != entries_.rend(); ++entry) {
        if (entry->tween)
            entry->tween->Rewind();
    }
}

// --- end of life -----------------------------------------------------------------------------

void Sequence::OnKilled() {
    // Uses the items rather than the entries, which stay empty until the layout is made.
    for (Item& item : items_) {
        if (item.tween)
            item.tween->KillTree();
    }
}

void Sequence::ReleaseResources() {
    for (Item& item : items_) {
        if (!item.tween)
            continue;
        item.tween->Abandon();
        // Cleared before the list is emptied, since the destructor would no longer find these
        // tweens.
        item.tween->parent_ = nullptr;
    }
    items_.clear();
    entries_.clear();
    Tween::ReleaseResources();
}

}  // namespace corvalla::platform::tween
