/*
 * Shows the time of day as a label and the phase's light as a multiplying overlay. The setters
 * store values or start tweens, and AddDraws turns the intensity and colour of that moment into
 * the overlay. The label exists only after BuildClockFace, but the setters work before it. The
 * tweens write into this object through a captured this, so they are stopped before it goes.
 */
#include "economy/game_time/views/GameTimeView.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Errors.h"
#include "platform/render/Rgba8.h"
#include "platform/ui/Image.h"
#include "shell/services/localization/LocalizationService.h"

namespace corvalla::economy::game_time::views {

namespace {

using platform::core::Color;
using platform::ui::RectTransform;
namespace text = platform::render::text;

constexpr Color KPillColor = platform::render::Rgba8{91, 58, 41, 220}.ToColor();
constexpr Color KTextColor = platform::render::Rgba8{252, 243, 224, 255}.ToColor();
constexpr platform::core::Vector2 KFaceSize{330.0f, 90.0f};
constexpr platform::core::Vector2 KFaceOffset{36.0f, -36.0f};
constexpr const char* KUiAtlas = "Ui";

// Daylight multiplies by white: nothing to draw.
bool IsWhite(Color c) {
    // The tolerance of 0.001 is less than one step of an 8-bit channel (about 0.004), so leaving
    // the overlay out does not show.
    return c.r >= 0.999f && c.g >= 0.999f && c.b >= 0.999f;
}

template <class T>
void Kill(std::shared_ptr<platform::tween::ValueTween<T>>& tween) {
    if (tween && tween->IsActive()) {
        tween->Kill(false);
    }
    // Cleared even when the tween had already finished, so a repeated stop, as from OnDestroy and
    // then the destructor, does nothing.
    tween = nullptr;
}

}  // namespace

GameTimeView::GameTimeView(std::shared_ptr<platform::tween::TweenRunner> tweens,
                           float lightTransitionDurationSeconds)
    : tweens_(std::move(tweens)), lightTransitionDurationSeconds_(lightTransitionDurationSeconds) {
    if (!tweens_) {
        throw platform::core::ArgumentNullError("tweens");
    }
    if (!std::isfinite(lightTransitionDurationSeconds) || lightTransitionDurationSeconds < 0.0f) {
        throw platform::core::ArgumentOutOfRangeError("lightTransitionDurationSeconds",
                                                      "must be a finite number of seconds, 0 or more");
    }
}

GameTimeView::~GameTimeView() {
    StopTweens();
}

void GameTimeView::OnDestroy() {
    StopTweens();
}

void GameTimeView::StopTweens() {
    Kill(intensityTween_);
    Kill(colorTween_);
}

void GameTimeView::BuildClockFace(platform::ui::UiElement& parent,
                                  std::shared_ptr<text::TextLayouter> layouter,
                                  const platform::render::SpriteAtlasRegistry* atlases) {
    // Checked before any child is created, so a throw leaves the parent as it was.
    if (!layouter) {
        throw platform::core::ArgumentNullError("layouter");
    }
    // The registry may be null and the sprite may be missing; either way pill is null and the face
    // falls back to the flat KPillColor.
    const platform::render::Sprite* pill = atlases ? atlases->FindSprite(KUiAtlas, "hud/pillDark") : nullptr;
    auto face = parent.CreateChild<platform::ui::Image>("Clock");
    RectTransform placement = RectTransform::At({0.0f, 1.0f}, KFaceSize, KFaceOffset);
    placement.pivot = {0.0f, 1.0f};
    face->SetTransform(placement);
    face->SetRaycastTarget(false);
    if (pill != nullptr) {
        face->SetSprite(pill);
        face->SetType(platform::ui::ImageType::Sliced);
        // The pill's caps are its whole height: scaled to the face's height, they stay round.
        face->SetPixelsPerUnitMultiplier(static_cast<float>(pill->region.height) / KFaceSize.y);
    } else {
        face->SetColor(KPillColor);
    }
    label_ = face->CreateChild<platform::ui::Label>(std::move(layouter), "Time");
    label_->SetTransform(RectTransform::Stretch(18.0f, 6.0f, 18.0f, 6.0f));
    label_->SetFontSize(KFontSize);
    label_->SetColor(KTextColor);
    label_->SetBold(true);
    label_->SetWordWrap(false);
    label_->SetAlignment(text::HorizontalAlignment::Center, text::VerticalAlignment::Middle);
    label_->SetRaycastTarget(false);
    // Shows a time that SetTime received before the label existed.
    label_->SetText(text_);
    face_ = face;
}

void GameTimeView::SetTime(platform::time::TimeSpan time) {
    text_ = shell::services::localization::LocalizationService::Clock(time);
    if (label_) {
        label_->SetText(text_);
    }
}

void GameTimeView::SetLightIntensity(float intensity) {
    // The running tween writes the same field, so it has to stop before a new value or tween takes
    // over.
    Kill(intensityTween_);
    // The first value has nothing to ease from, and a duration of 0 means a jump.
    if (!hasIntensity_ || lightTransitionDurationSeconds_ <= 0.0f) {
        hasIntensity_ = true;
        intensity_ = intensity;
        return;
    }
    // The getter reads the intensity as it stands: interrupted at 0.6 on the way from 1 to 0.2,
    // the light continues from 0.6.
    intensityTween_ =
        tweens_->To<float>([this] { return intensity_; }, [this](float value) { intensity_ = value; },
                           intensity, lightTransitionDurationSeconds_);
    intensityTween_->SetEase(platform::tween::Ease::InOutSine);
}

void GameTimeView::SetLightColor(Color color) {
    // Colour has its own tween and first-value flag, so either light setter can be called without
    // disturbing the other's easing.
    Kill(colorTween_);
    if (!hasColor_ || lightTransitionDurationSeconds_ <= 0.0f) {
        hasColor_ = true;
        color_ = color;
        return;
    }
    colorTween_ = tweens_->To<Color>([this] { return color_; }, [this](Color value) { color_ = value; },
                                     color, lightTransitionDurationSeconds_);
    colorTween_->SetEase(platform::tween::Ease::InOutSine);
}

Color GameTimeView::OverlayColor() const {
    // Intensity 0.5 with colour (1, 0.8, 0.6) gives (0.5, 0.4, 0.3). The colour's own alpha is
    // ignored; the overlay's is 1.
    const float i = std::clamp(intensity_, 0.0f, 1.0f);
    return {std::clamp(color_.r * i, 0.0f, 1.0f), std::clamp(color_.g * i, 0.0f, 1.0f),
            std::clamp(color_.b * i, 0.0f, 1.0f), 1.0f};
}

void GameTimeView::AddDraws(platform::render::DrawList& drawList) const {
    const Color overlay = OverlayColor();
    if (IsWhite(overlay)) {
        return;
    }
    drawList.AddOverlay(overlay, platform::render::BlendMode::Multiply, {KLightSortingLayer, 0, 0.0f});
}

}  // namespace corvalla::economy::game_time::views
