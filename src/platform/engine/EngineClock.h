#pragma once

namespace corvalla::platform::engine {

// The engine's frame times. The frame loop advances it once per frame with the frame's raw
// duration; features read the deltas and times (through the game's time source).
// - The scaled delta is the raw delta times the time scale; 0 while paused.
// - The first delta after a resume is clamped to the resume limit, so a long absence does not
//   arrive as one huge frame.
// - The real time since start sums the raw deltas: unaffected by scale, pause and clamping.
class EngineClock {
public:
    // resumeDeltaLimit: the longest first frame after a resume, in seconds (above 0).
    explicit EngineClock(double resumeDeltaLimit);

    // Seconds of the current frame on the scaled clock (0 while paused or at scale 0).
    float DeltaTime() const { return static_cast<float>(scaledDelta_); }
    double DeltaSeconds() const { return scaledDelta_; }
    // Seconds of the current frame, unscaled (0 while paused).
    float UnscaledDeltaTime() const { return static_cast<float>(unscaledDelta_); }
    // Scaled seconds since start.
    double Time() const { return scaledTime_; }
    // Real seconds since start.
    double RealtimeSinceStartup() const { return realtime_; }

    float TimeScale() const { return timeScale_; }
    // Throws ArgumentOutOfRangeError for a negative or non-finite scale.
    void SetTimeScale(float timeScale);

    bool IsPaused() const { return paused_; }
    void SetPaused(bool paused);

    double ResumeDeltaLimit() const { return resumeDeltaLimit_; }
    void SetResumeDeltaLimit(double seconds);

    // The frame loop: starts a frame that lasted rawDelta seconds (negative counts as 0).
    void Advance(double rawDelta);

private:
    double resumeDeltaLimit_;
    double scaledDelta_ = 0.0;
    double unscaledDelta_ = 0.0;
    double scaledTime_ = 0.0;
    double realtime_ = 0.0;
    float timeScale_ = 1.0f;
    bool paused_ = false;
    bool clampNext_ = false;
};

}  // namespace corvalla::platform::engine
