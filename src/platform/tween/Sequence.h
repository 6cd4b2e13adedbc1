#pragma once

#include <memory>
#include <vector>

#include "platform/tween/Tween.h"

namespace corvalla::platform::tween {

// A timeline of tweens and callbacks. Append places an item at the current end, Join at the start
// of the item added before it, Insert at a given time; intervals extend the end. The layout is
// fixed when the sequence first starts (or its Duration is asked); adding afterwards throws.
// Each nested tween reads its start value when the timeline first reaches it (speed-based ones
// when the sequence starts, since their length is needed for the layout), and keeps it for every
// restart and loop.
//
// The sequence's ease (linear by default) shapes its whole timeline. Callbacks run once per
// loop when the timeline reaches them; on the backward half of a yoyo loop they run when it passes
// them again, while the nested tweens only follow (their own callbacks stay quiet).
class Sequence final : public Tween {
public:
    Sequence(TweenKey, std::shared_ptr<TweenErrorSink> errors);
    ~Sequence() override;

    Sequence& Append(std::shared_ptr<Tween> tween);
    Sequence& Join(std::shared_ptr<Tween> tween);
    Sequence& Insert(float atPosition, std::shared_ptr<Tween> tween);
    Sequence& AppendCallback(Callback callback);
    Sequence& InsertCallback(float atPosition, Callback callback);
    Sequence& AppendInterval(float seconds);

private:
    enum class Placement : int { Append = 0, Join = 1, Insert = 2, Interval = 3 };

    struct Item {  // as added
        Placement placement = Placement::Append;
        double at = 0.0;  // Insert: the position; Interval: the length
        std::shared_ptr<Tween> tween;
        CallbackPtr callback;
    };

    struct Entry {  // as laid out, ordered by start
        double start = 0.0;
        std::shared_ptr<Tween> tween;
        CallbackPtr callback;
        bool done = false;  // reached (callback) or finished (tween) in the current pass
    };

    double ComputeDuration() override;
    void Render(double progress, int loop, bool forward, RenderMode mode) override;
    void PreparePass(int loop, bool forward) override;
    void RewindValues() override;
    void OnKilled() override;
    void ReleaseResources() override;

    void PlayForward(double time);
    void ShowAt(double time);
    void RunCallbacksPassedBackward(double time);
    void RewindChildren();
    void AddItem(Item item);
    void Adopt(const std::shared_ptr<Tween>& tween);
    void RequireOpen(const char* operation) const;

    std::vector<Item> items_;
    std::vector<Entry> entries_;
    double lastTime_ = 0.0;  // timeline position of the last render
};

}  // namespace corvalla::platform::tween
