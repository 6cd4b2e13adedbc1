#pragma once

#include <memory>
#include <string>

#include "economy/game_time/IGameTimeClockView.h"
#include "economy/game_time/IGameTimePhaseView.h"
#include "platform/engine/Component.h"
#include "platform/render/IWorldDrawable.h"
#include "platform/render/SpriteAtlasRegistry.h"
#include "platform/render/text/TextLayouter.h"
#include "platform/tween/TweenRunner.h"
#include "platform/tween/ValueTween.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiElement.h"

namespace corvalla::economy::game_time::views {

// The clock and its light. The light darkens and tints the whole world by the phase of the day:
// one Multiply overlay over the camera's view on its own sorting layer, above the world's art,
// people and effects (layers 0 and 1), below what glows by itself (the night lamps, layer 5) and
// the floating cash texts. At full white daylight it draws nothing. The clock face is
// a HUD element (a pill with the clock icon and the time) built under the element the HUD gives.
//
// The first intensity and colour are shown at once (a scene loaded at night starts dark); each
// later one is eased towards over the transition time, and a new one stops the easing under way
// and starts from the light as it is.
class GameTimeView final : public platform::engine::Component,
                           public platform::render::IWorldDrawable,
                           public IGameTimeClockView,
                           public IGameTimePhaseView {
public:
    static constexpr int KLightSortingLayer = 4;
    static constexpr float KFontSize = 44.0f;

    // Throws ArgumentOutOfRangeError for a transition time below 0 or not finite.
    GameTimeView(std::shared_ptr<platform::tween::TweenRunner> tweens, float lightTransitionDurationSeconds);
    ~GameTimeView() override;

    // The clock face under parent, anchored at its top-left corner; without the UI atlas a plain
    // dark pill. Throws ArgumentNullError without a layouter.
    void BuildClockFace(platform::ui::UiElement& parent,
                        std::shared_ptr<platform::render::text::TextLayouter> layouter,
                        const platform::render::SpriteAtlasRegistry* atlases);

    void SetTime(platform::time::TimeSpan time) override;
    void SetLightIntensity(float intensity) override;
    void SetLightColor(platform::core::Color color) override;

    void AddDraws(platform::render::DrawList& drawList) const override;

    const std::string& Text() const { return text_; }
    float LightIntensity() const { return intensity_; }
    platform::core::Color LightColor() const { return color_; }
    // What the overlay multiplies the world by: the colour times the intensity, opaque (the
    // colour's alpha is not used); white in full daylight.
    platform::core::Color OverlayColor() const;
    const std::shared_ptr<platform::ui::UiElement>& ClockFace() const { return face_; }

protected:
    void OnDestroy() override;

private:
    void StopTweens();

    std::shared_ptr<platform::tween::TweenRunner> tweens_;
    float lightTransitionDurationSeconds_;
    std::string text_;
    float intensity_ = 1.0f;
    platform::core::Color color_ = platform::core::Color::White();
    bool hasIntensity_ = false;
    bool hasColor_ = false;
    std::shared_ptr<platform::tween::ValueTween<float>> intensityTween_;
    std::shared_ptr<platform::tween::ValueTween<platform::core::Color>> colorTween_;
    std::shared_ptr<platform::ui::UiElement> face_;
    std::shared_ptr<platform::ui::Label> label_;
};

}  // namespace corvalla::economy::game_time::views
