#pragma once

#include <string>
#include <vector>

#include "platform/tween/TweenRunner.h"

namespace corvalla::platform::tween::testing {

// A runner whose error reports are collected, and a float the tweens can drive.
struct TweenFixture {
    std::vector<std::string> errors;
    TweenRunner runner{[this](const std::string& message, std::exception_ptr) { errors.push_back(message); }};
    float value = 0.0f;
    std::vector<std::string> events;

    std::function<float()> Get() {
        return [this] { return value; };
    }
    std::function<void(float)> Set() {
        return [this](float v) { value = v; };
    }
    Tween::Callback Log(std::string event) {
        return [this, event] { events.push_back(event); };
    }
    std::shared_ptr<ValueTween<float>> Linear(float end, float duration) {
        auto tween = runner.To<float>(Get(), Set(), end, duration);
        tween->SetEase(Ease::Linear);
        return tween;
    }
    // Advances in equal steps; 0.25 s steps keep the arithmetic exact.
    void Advance(float seconds, float step = 0.25f) {
        for (float done = 0.0f; done + step / 2.0f < seconds; done += step) runner.Update(step);
    }
};

}  // namespace corvalla::platform::tween::testing
