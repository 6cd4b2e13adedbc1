/*
 * Builds the star rating's widgets once, in the constructor, and afterwards changes only their
 * fills, positions, colours and visibility. The star fills, the bar and the sparkles each keep
 * their own tween handles, so one can be stopped without the others. A setter stops the running
 * tweens of what it is about to change before it writes, because a tween left running would
 * overwrite the new value.
 */
#include "economy/stars/views/StarsView.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "platform/core/Errors.h"
#include "platform/render/Rgba8.h"

namespace corvalla::economy::stars::views {

namespace {

using platform::core::Color;
using platform::core::Vector2;
using platform::ui::Image;
using platform::ui::ImageType;
using platform::ui::RectTransform;

constexpr const char* KUiAtlas = "Ui";
constexpr Color KPillColor = platform::render::Rgba8{91, 58, 41, 220}.ToColor();
constexpr Color KEmptyColor = platform::render::Rgba8{120, 96, 80, 255}.ToColor();
constexpr Color KGold = platform::render::Rgba8{246, 196, 64, 255}.ToColor();
constexpr Color KBarWell = platform::render::Rgba8{60, 38, 27, 255}.ToColor();
constexpr Vector2 KPillSize{430.0f, 130.0f};
constexpr Vector2 KPillOffset{-36.0f, -36.0f};
constexpr float KStarSize = 70.0f;
constexpr float KStarStep = 78.0f;
constexpr Vector2 KBarSize{360.0f, 24.0f};
constexpr float KSparkleSize = 34.0f;
constexpr float KSparkleReach = 120.0f;

// Limits a progress to 0..1. NaN is caught first because std::clamp would hand it back unchanged.
float Unit(float value) {
    return std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f);
}

// Creates a child image that ignores raycasts. With a sprite, a left or right border selects
// sliced drawing and the fallback colour is not applied; without one, the fallback colour is all
// that is set. Callers that need another image type must set it afterwards.
std::shared_ptr<Image> AddImage(platform::ui::UiElement& parent, std::string name,
                                const RectTransform& placement, const platform::render::Sprite* sprite,
                                Color fallback) {
    auto image = parent.CreateChild<Image>(std::move(name));
    image->SetTransform(placement);
    image->SetRaycastTarget(false);
    if (sprite != nullptr) {
        image->SetSprite(sprite);
        image->SetType(sprite->border.left + sprite->border.right > 0 ? ImageType::Sliced
                                                                      : ImageType::Simple);
    } else {
        image->SetColor(fallback);
    }
    return image;
}

void FillFromLeft(Image& image) {
    image.SetType(ImageType::Filled);
    image.SetFillMethod(platform::ui::FillMethod::Horizontal);
    image.SetFillOrigin(platform::ui::FillOrigin::Left);
}

}  // namespace

StarsView::StarsView(platform::ui::UiElement& parent, const platform::render::SpriteAtlasRegistry* atlases,
                     std::shared_ptr<platform::tween::TweenRunner> tweens, platform::tween::Ease ease,
                     float fillDuration)
    : tweens_(std::move(tweens)), ease_(ease), fillDuration_(fillDuration) {
    if (!tweens_) {
        throw platform::core::ArgumentNullError("tweens");
    }
    if (!std::isfinite(fillDuration) || fillDuration < 0.0f) {
        throw platform::core::ArgumentOutOfRangeError("fillDuration",
                                                      "must be a finite number of seconds, 0 or more");
    }
    // A null registry makes each lookup null, which sends AddImage to its fallback colour.
    auto find = [atlases](const char* name) {
        return atlases ? atlases->FindSprite(KUiAtlas, name) : nullptr;
    };
    RectTransform pill = RectTransform::At({1.0f, 1.0f}, KPillSize, KPillOffset);
    // Anchor and pivot are both the top-right corner, so the offset puts the pill's corner 36
    // units in from the parent's right and top edges.
    pill.pivot = {1.0f, 1.0f};
    const platform::render::Sprite* pillSprite = find("hud/pillDark");
    root_ = AddImage(parent, "Stars", pill, pillSprite, KPillColor);
    if (pillSprite != nullptr) {
        // The pill's caps are its whole height: scaled to the pill's height, they stay round.
        std::static_pointer_cast<Image>(root_)->SetPixelsPerUnitMultiplier(
            static_cast<float>(pillSprite->region.height) / KPillSize.y);
    }

    // Centres the row on the pill: with 5 stars 78 apart the first is at -156 and the last at 156.
    // With a star size of 70 the row is 382 wide, inside the pill's 430.
    const float firstX = -KStarStep * (KStars - 1) / 2.0f;
    for (int i = 0; i < KStars; ++i) {
        const Vector2 at{firstX + KStarStep * static_cast<float>(i), 18.0f};
        auto empty = AddImage(*root_, "Star" + std::to_string(i + 1),
                              RectTransform::At({0.5f, 0.5f}, {KStarSize, KStarSize}, at),
                              find("hud/starEmpty"), KEmptyColor);
        // Overrides the sliced type AddImage picks for a sprite with side borders.
        empty->SetType(ImageType::Simple);
        auto full = AddImage(*empty, "Full", RectTransform::Stretch(), find("hud/starFull"), KGold);
        // Must follow AddImage, which may have set another type; the fill amount is what shows a
        // star as partly gained.
        FillFromLeft(*full);
        full->SetFillAmount(0.0f);
        fills_[static_cast<std::size_t>(i)] = full;
    }

    auto well = AddImage(*root_, "NextStar", RectTransform::At({0.5f, 0.0f}, KBarSize, {0.0f, 26.0f}),
                         find("progress/frame"), KBarWell);
    bar_ = AddImage(*well, "Fill", RectTransform::Stretch(4.0f, 4.0f, 4.0f, 4.0f),
                    find("progress/fill_mustard"), KGold);
    FillFromLeft(*bar_);
    bar_->SetFillAmount(0.0f);

    for (int i = 0; i < KSparkles; ++i) {
        auto sparkle =
            AddImage(*root_, "Sparkle", RectTransform::At({0.5f, 0.5f}, {KSparkleSize, KSparkleSize}),
                     find("effect/sparkle"), KGold);
        // Sparkles are made once and reused by each celebration, hidden in between.
        sparkle->SetActive(false);
        sparkles_.push_back(sparkle);
    }
}

// The runner is shared and may outlive the view, so the view stops its own tweens here.
StarsView::~StarsView() {
    StopStarFills();
    Kill(barTween_);
    StopCelebration();
}

// Takes the handle by reference and clears it, so that a stopped tween is not held on to. An empty
// handle or a tween no longer active is accepted.
void StarsView::Kill(TweenPtr& tween) {
    if (tween && tween->IsActive()) {
        tween->Kill(false);
    }
    tween = nullptr;
}

void StarsView::StopStarFills() {
    for (TweenPtr& tween : fillTweens_) {
        Kill(tween);
    }
}

void StarsView::StopCelebration() {
    for (TweenPtr& tween : celebration_) {
        Kill(tween);
    }
    celebration_.clear();
    // Hidden here directly, since a fade stopped midway has not reached the completion that would
    // hide its sparkle.
    for (const auto& sparkle : sparkles_) {
        sparkle->SetActive(false);
    }
}

// Eases from the image's current fill, so an interrupted fill goes on from where it stood. The
// lambdas share ownership of the image, which keeps it alive while the tween holds them.
StarsView::TweenPtr StarsView::FillTo(const std::shared_ptr<Image>& image, float fill) {
    auto tween =
        tweens_->To<float>([image] { return image->FillAmount(); },
                           [image](float value) { image->SetFillAmount(value); }, fill, fillDuration_);
    tween->SetEase(ease_);
    return tween;
}

// Shows a rating without easing, both stars and bar. A count outside 0..5 is clamped; a running
// celebration is left alone.
void StarsView::SetTo(int stars, float progress) {
    StopStarFills();
    Kill(barTween_);
    const int shown = std::clamp(stars, 0, KStars);
    for (int i = 0; i < KStars; ++i) {
        fills_[static_cast<std::size_t>(i)]->SetFillAmount(i < shown ? 1.0f : 0.0f);
    }
    bar_->SetFillAmount(Unit(progress));
}

// Lost stars empty at once, gained ones ease to full, all together. With fills 1, 1, 0.4, 0, 0 and
// a count of 3, only the third star is eased, from 0.4; full stars get no tween.
void StarsView::SetAmountOfStars(int stars) {
    StopStarFills();
    const int shown = std::clamp(stars, 0, KStars);
    for (int i = 0; i < KStars; ++i) {
        const auto& fill = fills_[static_cast<std::size_t>(i)];
        if (i >= shown) {
            fill->SetFillAmount(0.0f);
        } else if (fill->FillAmount() < 1.0f) {
            fillTweens_[static_cast<std::size_t>(i)] = FillTo(fill, 1.0f);
        }
    }
}

// Restarts the burst if one is still running. Each sparkle gets two tweens of equal length, one
// for its flight and one for its fade.
void StarsView::Celebrate() {
    StopCelebration();
    for (int i = 0; i < KSparkles; ++i) {
        const auto& sparkle = sparkles_[static_cast<std::size_t>(i)];
        // Spreads the 8 sparkles 45 degrees apart on an ellipse half as high as it is wide.
        // Sparkle 0 flies 120 to the right; sparkle 2, at 90 degrees, flies 60 up, from y 18 to
        // 78.
        const double angle = 2.0 * std::numbers::pi * i / KSparkles;
        const Vector2 reach{static_cast<float>(std::cos(angle)) * KSparkleReach,
                            static_cast<float>(std::sin(angle)) * KSparkleReach * 0.5f};
        sparkle->SetActive(true);
        sparkle->SetAnchoredPosition({0.0f, 18.0f});
        // An earlier fade leaves the alpha at or near 0, so it is restored before the sparkle
        // flies again.
        Color color = sparkle->GetColor();
        color.a = 1.0f;
        sparkle->SetColor(color);
        auto fly = tweens_->To<Vector2>([sparkle] { return sparkle->AnchoredPosition(); },
                                        [sparkle](Vector2 at) { sparkle->SetAnchoredPosition(at); },
                                        Vector2{reach.x, 18.0f + reach.y}, KCelebrationSeconds);
        fly->SetEase(platform::tween::Ease::OutCubic);
        auto fade = tweens_->To<float>([sparkle] { return sparkle->GetColor().a; },
                                       [sparkle](float alpha) {
                                           Color c = sparkle->GetColor();
                                           c.a = alpha;
                                           sparkle->SetColor(c);
                                       },
                                       0.0f, KCelebrationSeconds);
        fade->SetEase(platform::tween::Ease::InQuad);
        fade->OnComplete([sparkle] { sparkle->SetActive(false); });
        celebration_.push_back(fly);
        celebration_.push_back(fade);
    }
}

// Relies on sparkles being active only between Celebrate and the end of their fade or
// StopCelebration.
bool StarsView::IsCelebrating() const {
    return std::ranges::any_of(sparkles_, [](const auto& sparkle) { return sparkle->ActiveSelf(); });
}

void StarsView::SetNextStarProgressAtOnce(float progress) {
    Kill(barTween_);
    bar_->SetFillAmount(Unit(progress));
}

// Replaces the running ease, so the bar turns towards the newest progress from its current fill,
// even when that is lower.
void StarsView::SetNextStarProgress(float progress) {
    Kill(barTween_);
    barTween_ = FillTo(bar_, Unit(progress));
}

}  // namespace corvalla::economy::stars::views
