#pragma once

#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "platform/core/Errors.h"
#include "platform/tween/Tween.h"
#include "platform/tween/Tweenable.h"

namespace corvalla::platform::tween {

// Drives one value from its start to an end value through a setter. The start is either given
// (From) or read through the getter when the tween first starts, and kept for every restart and
// loop. Speed-based, the duration argument is a speed in units per second and the duration
// follows from the distance between start and end.
template <Tweenable T>
class ValueTween final : public Tween {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(T)>;
    using Traits = TweenableTraits<T>;

    ValueTween(TweenKey, std::shared_ptr<TweenErrorSink> errors, Getter getter, Setter setter, T endValue,
               float durationOrSpeed, Ease ease)
        : Tween(std::move(errors), ease),
          getter_(std::move(getter)),
          setter_(std::move(setter)),
          end_(std::move(endValue)),
          durationOrSpeed_(durationOrSpeed) {
        if (!setter_)
            throw core::ArgumentNullError("setter");
        if (!std::isfinite(durationOrSpeed) || durationOrSpeed < 0.0f) {
            throw core::ArgumentOutOfRangeError("duration", "Duration must be 0 or more");
        }
    }

    ValueTween& From(T startValue) {
        RequireBeforeLayout("From");
        start_ = std::move(startValue);
        return *this;
    }

    ValueTween& SetSpeedBased(bool speedBased = true) {
        RequireBeforeLayout("SetSpeedBased");
        if (speedBased && !(durationOrSpeed_ > 0.0f)) {
            throw core::ArgumentOutOfRangeError("speed", "Speed must be above 0");
        }
        speedBased_ = speedBased;
        return *this;
    }

    const std::optional<T>& StartValue() const { return start_; }
    const T& EndValue() const { return end_; }
    bool IsSpeedBased() const { return speedBased_; }

private:
    double ComputeDuration() override {
        if (!speedBased_)
            return durationOrSpeed_;
        return Traits::Distance(EnsureStart(), end_) / durationOrSpeed_;
    }

    void Render(double progress, int loop, bool /*forward*/, RenderMode /*mode*/) override {
        const T& start = EnsureStart();
        if (GetLoopType() == LoopType::Incremental && loop > 0) {
            Set(Traits::Interpolate(start, end_, progress + loop));
        } else if (progress == 1.0) {
            Set(end_);  // exactly, free of rounding
        } else if (progress == 0.0) {
            Set(start);
        } else {
            Set(Traits::Interpolate(start, end_, progress));
        }
    }

    void RewindValues() override {
        if (start_)
            Set(*start_);
    }

    void ReleaseResources() override {
        getter_ = nullptr;
        setter_ = nullptr;
        Tween::ReleaseResources();
    }

    const T& EnsureStart() {
        if (!start_) {
            start_ = end_;  // what a failing getter leaves
            if (getter_)
                Guarded("getter", [this] { start_ = getter_(); });
        }
        return *start_;
    }

    void Set(const T& value) {
        if (setter_)
            Guarded("setter", [&] { setter_(value); });
    }

    void RequireBeforeLayout(const char* operation) const {
        if (IsLaidOut())
            throw core::InvalidOperationError(std::string(operation) + ": the tween has already started");
    }

    Getter getter_;
    Setter setter_;
    std::optional<T> start_;
    T end_;
    float durationOrSpeed_;
    bool speedBased_ = false;
};

}  // namespace corvalla::platform::tween
