#pragma once

#include <string>

#include "economy/game_time/IGameTimeClockView.h"
#include "economy/game_time/IGameTimePhaseView.h"
#include "shell/services/localization/LocalizationService.h"

namespace corvalla::economy::game_time {

// The clock face and light where nothing is drawn: keeps the clock's text and the light's
// target values.
class HeadlessGameTimeView final : public IGameTimeClockView, public IGameTimePhaseView {
public:
    void SetTime(platform::time::TimeSpan time) override {
        text_ = shell::services::localization::LocalizationService::Clock(time);
    }
    void SetLightIntensity(float intensity) override { intensity_ = intensity; }
    void SetLightColor(platform::core::Color color) override { color_ = color; }

    const std::string& Text() const { return text_; }
    float LightIntensity() const { return intensity_; }
    platform::core::Color LightColor() const { return color_; }

private:
    std::string text_;
    float intensity_ = 1.0f;
    platform::core::Color color_ = platform::core::Color::White();
};

}  // namespace corvalla::economy::game_time
