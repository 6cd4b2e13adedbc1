/*
 * Builds the head of the panel from code and keeps it up to date. The constructor lays out the
 * labels, a first set of hidden effect lines and an empty progress bar. Later calls only change
 * texts, visibility and fill, except that SetEffectTexts adds lines when it gets more texts than
 * there are fields. The bar moves through a tween that reads and writes the fill image, and a new
 * target or the view's destruction stops the tween before it.
 */
#include "presentation/area_management/views/AreaManagementInformationView.h"

#include <algorithm>

#include "platform/ui/RectTransform.h"

namespace corvalla::presentation::area_management::views {

using platform::ui::RectTransform;
using ui_kit::views::WidgetBuilder;

namespace {

// Each effect line sits this far below the one before it, starting at kEffectsTop.
constexpr float kEffectLineHeight = 54.0f;
constexpr float kEffectsTop = -30.0f;

}  // namespace

AreaManagementInformationView::AreaManagementInformationView(
    platform::ui::UiElement& parent, std::shared_ptr<const WidgetBuilder> widgets,
    std::shared_ptr<platform::tween::TweenRunner> tweens, std::shared_ptr<platform::ui::Label> areaName)
    : widgets_(std::move(widgets)), tweens_(std::move(tweens)), areaName_(std::move(areaName)) {
    root_ =
        widgets_->AddImage(parent, "Information",
                           RectTransform::At({0.5f, 1.0f}, {920.0f, 400.0f}, {0.0f, -10.0f}), "panel/inset");
    // Without a label from the caller one is made, so areaName_ can be used without a null check
    // from here on.
    if (areaName_ == nullptr) {
        areaName_ = widgets_->AddLabel(*root_, "AreaName",
                                       RectTransform::At({0.5f, 1.0f}, {860.0f, 80.0f}, {0.0f, -15.0f}),
                                       56.0f, WidgetBuilder::kBrown, true);
    }
    time_ = widgets_->AddLabel(*root_, "Time",
                               RectTransform::At({1.0f, 1.0f}, {380.0f, 60.0f}, {-25.0f, -110.0f}), 38.0f,
                               WidgetBuilder::kTeal);
    time_->SetAlignment(platform::render::text::HorizontalAlignment::Right,
                        platform::render::text::VerticalAlignment::Middle);
    // Stays hidden until ShowTimeObject(true); setting the text alone does not show it.
    time_->SetActive(false);
    for (std::size_t i = 0; i < kInitialEffectFields; ++i) {
        AddEffectField();
    }
    auto frame =
        widgets_->AddImage(*root_, "Progress",
                           RectTransform::At({0.5f, 0.0f}, {860.0f, 50.0f}, {0.0f, 25.0f}), "progress/frame");
    progressFill_ = widgets_->AddImage(*frame, "Fill", RectTransform::Stretch(6.0f, 6.0f, 6.0f, 6.0f),
                                       "progress/fill_green");
    // Filled mode makes the fill amount decide how much of the image's width is drawn, so progress
    // needs no resizing.
    progressFill_->SetType(platform::ui::ImageType::Filled);
    progressFill_->SetFillMethod(platform::ui::FillMethod::Horizontal);
    progressFill_->SetFillAmount(0.0f);
    progressText_ = widgets_->AddLabel(*frame, "ProgressText", RectTransform::Stretch(), 32.0f,
                                       platform::core::Color::White(), true);
}

// The runner is shared and can outlive this view, so a tween still under way is stopped here.
AreaManagementInformationView::~AreaManagementInformationView() {
    if (progressTween_ != nullptr) {
        progressTween_->Kill(false);
    }
}

// The number of fields so far gives both the name and the position: with three present, the new
// one is "Effect3" at y = -30 - 54 * 3 = -192. It starts hidden.
void AreaManagementInformationView::AddEffectField() {
    const float y = kEffectsTop - kEffectLineHeight * static_cast<float>(effects_.size());
    auto label =
        widgets_->AddLabel(*root_, "Effect" + std::to_string(effects_.size()),
                           RectTransform::At({0.0f, 1.0f}, {460.0f, kEffectLineHeight}, {30.0f, y}), 40.0f);
    label->SetAlignment(platform::render::text::HorizontalAlignment::Left,
                        platform::render::text::VerticalAlignment::Middle);
    label->SetActive(false);
    effects_.push_back(std::move(label));
}

// Hides all fields first, then shows one per text. With four fields and two texts, fields 0 and 1
// show and 2 and 3 stay hidden; six texts add two fields. An empty list leaves none visible.
// Fields are kept for reuse, never removed.
void AreaManagementInformationView::SetEffectTexts(const std::vector<std::string>& texts) {
    HideEffectTexts();
    while (effects_.size() < texts.size()) {
        AddEffectField();
    }
    for (std::size_t i = 0; i < texts.size(); ++i) {
        effects_[i]->SetActive(true);
        effects_[i]->SetText(texts[i]);
    }
}

void AreaManagementInformationView::HideEffectTexts() {
    for (const auto& field : effects_) {
        field->SetActive(false);
    }
}

void AreaManagementInformationView::SetProgress(double progress) {
    // Two tweens must not write the same fill, so the earlier one is stopped first.
    if (progressTween_ != nullptr) {
        progressTween_->Kill(false);
    }
    // Values outside the range are pinned: 1.2 fills the bar and -0.1 empties it.
    const float target = std::clamp(static_cast<float>(progress), 0.0f, 1.0f);
    // The callbacks hold the image weakly, so a tween neither keeps it alive nor touches it once
    // it is gone.
    std::weak_ptr<platform::ui::Image> weak = progressFill_;
    // The getter supplies the current fill as the start, so a bar at 0.3 that is sent to 0.8 moves
    // on from 0.3 instead of from zero.
    progressTween_ = tweens_->To<float>(
        [weak] {
            auto fill = weak.lock();
            return fill != nullptr ? fill->FillAmount() : 0.0f;
        },
        [weak](float value) {
            if (auto fill = weak.lock(); fill != nullptr && !fill->IsDestroyed()) {
                fill->SetFillAmount(value);
            }
        },
        target, kProgressDurationSeconds);
    progressTween_->SetEase(platform::tween::Ease::OutSine);
}

}  // namespace corvalla::presentation::area_management::views
