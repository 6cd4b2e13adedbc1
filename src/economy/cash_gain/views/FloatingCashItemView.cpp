/*
 * Draws one floating amount as two labels on a world canvas and lets a single tween animate it.
 * The tween gets this view as an ICashGainText, whose setters change height, alpha and scale,
 * while SetPosition moves the scene object. PlaceCanvas joins the object's place with the local
 * height, so both paths end there. AddDraws only queues a callback, and the canvas is drawn when
 * the renderer runs it.
 */
#include "economy/cash_gain/views/FloatingCashItemView.h"

#include <algorithm>

#include "economy/cash_gain/HeadlessFloatingCashItemView.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "platform/render/Rgba8.h"

namespace corvalla::economy::cash_gain::views {

namespace {

using platform::core::Color;
using platform::core::Vector2;
using platform::ui::RectTransform;
namespace text = platform::render::text;

constexpr Color KTextColor = platform::render::Rgba8{255, 236, 150, 255}.ToColor();
constexpr Color KShadowColor = platform::render::Rgba8{91, 58, 41, 200}.ToColor();
constexpr Vector2 KCanvasSize{420.0f, 90.0f};
constexpr Vector2 KShadowOffset{3.0f, -4.0f};

std::shared_ptr<platform::ui::Label> AddLabel(platform::ui::UiElement& parent,
                                              std::shared_ptr<text::TextLayouter> layouter, std::string name,
                                              Color color, Vector2 offset) {
    auto label = parent.CreateChild<platform::ui::Label>(std::move(layouter), std::move(name));
    // Opposite sides get opposite values, so the label shifts and keeps its size: the shadow's
    // offset {3, -4} gives 3, 4, -3, -4, and the amount's empty offset gives zeros.
    label->SetTransform(RectTransform::Stretch(offset.x, -offset.y, -offset.x, offset.y));
    label->SetFontSize(FloatingCashItemView::KFontSize);
    label->SetColor(color);
    label->SetBold(true);
    label->SetWordWrap(false);
    label->SetAlignment(text::HorizontalAlignment::Center, text::VerticalAlignment::Bottom);
    label->SetRaycastTarget(false);
    return label;
}

}  // namespace

FloatingCashItemView::FloatingCashItemView(
    std::shared_ptr<platform::ui::UiSystem> ui, std::shared_ptr<text::TextLayouter> layouter,
    std::shared_ptr<presentation::effects::ICashGainAnimationFactory> animations)
    : ui_(std::move(ui)),
      animations_(std::move(animations)),
      canvas_(std::make_shared<platform::ui::Canvas>("FloatingCashText",
                                                     platform::ui::CanvasRenderMode::WorldSpace)) {
    canvas_->SetSizeDelta(KCanvasSize);
    canvas_->SetPivot({0.5f, 0.0f});
    canvas_->SetWorldScale(KWorldScale);
    canvas_->SetRaycastTarget(false);
    group_ = canvas_->CreateChild<platform::ui::CanvasGroup>("Text");
    group_->SetTransform(RectTransform::Stretch());
    group_->SetBlocksRaycasts(false);
    // The layouter is copied here and moved in the next call, so swapping the two calls as written
    // would hand the shadow an emptied pointer.
    shadow_ = AddLabel(*group_, layouter, "Shadow", KShadowColor, KShadowOffset);
    label_ = AddLabel(*group_, std::move(layouter), "Amount", KTextColor, {});
}

FloatingCashItemView::~FloatingCashItemView() {
    Stop();
}

std::shared_ptr<IFloatingCashItemView> FloatingCashItemView::Make(platform::di::Context& context) {
    // TryResolve makes the text layout optional; the scene, the UI system and the animation
    // factory are resolved only once it is found.
    auto layouter = context.TryResolve<text::TextLayouter>();
    if (!layouter) {
        return std::make_shared<HeadlessFloatingCashItemView>();
    }
    auto object = context.Resolve<platform::engine::Scene>()->CreateObject("FloatingCashText");
    return object->AddComponent<FloatingCashItemView>(
        context.Resolve<platform::ui::UiSystem>(), std::move(layouter),
        context.Resolve<presentation::effects::ICashGainAnimationFactory>());
}

void FloatingCashItemView::OnAttached() {
    // Made once the view is shared: the animation holds the text weakly.
    tween_ = animations_->CreateCashGainTween(shared_from_this());
}

// Stop also runs in the destructor; its IsActive check lets both calls stand in either order.
void FloatingCashItemView::OnDestroy() {
    Stop();
}

void FloatingCashItemView::SetPosition(const platform::core::Vector3& position) {
    if (auto object = GetSceneObject(); object && !object->IsDestroyed()) {
        object->SetWorldPosition(position);
    }
    // The canvas does not follow the object by itself, so it is placed again after each move.
    PlaceCanvas();
}

void FloatingCashItemView::SetCashGainText(const std::string& value) {
    label_->SetText(value);
    shadow_->SetText(value);
}

void FloatingCashItemView::Play(std::function<void()> onCompleted) {
    // Before OnAttached has made the tween, or once it is no longer active, Play returns without
    // keeping or calling onCompleted.
    if (!tween_ || !tween_->IsActive()) {
        return;
    }
    // The callback is set before the restart, so the new run starts with its own callback in
    // place.
    tween_->OnComplete(std::move(onCompleted));
    tween_->Restart();
}

void FloatingCashItemView::Stop() {
    if (tween_ && tween_->IsActive()) {
        tween_->Kill(false);
    }
}

void FloatingCashItemView::SetLocalY(float localY) {
    localY_ = localY;
    PlaceCanvas();
}

float FloatingCashItemView::Alpha() const {
    return group_->Alpha();
}

void FloatingCashItemView::SetAlpha(float alpha) {
    // Values outside the range are cut to its ends: 1.2 becomes 1 and -0.1 becomes 0.
    group_->SetAlpha(std::clamp(alpha, 0.0f, 1.0f));
}

void FloatingCashItemView::SetScale(float scale) {
    scale_ = scale;
    group_->SetLocalScale({scale, scale});
}

bool FloatingCashItemView::IsShowing() const {
    auto object = GetSceneObject();
    return object && !object->IsDestroyed() && object->ActiveInHierarchy() && group_->Alpha() > 0.0f &&
           scale_ > 0.0f && !label_->Text().empty();
}

void FloatingCashItemView::PlaceCanvas() {
    auto object = GetSceneObject();
    const platform::core::Vector3 at = object ? object->WorldPosition() : platform::core::Vector3{};
    // Only x and y reach the canvas. With the object at y 2 and a local height of 0.5 it stands at
    // y 2.5; without an object the origin is the base.
    canvas_->SetWorldPosition({at.x, at.y + localY_});
}

void FloatingCashItemView::AddDraws(platform::render::DrawList& drawList) const {
    if (!IsShowing()) {
        return;
    }
    const Vector2 at = canvas_->WorldPosition();
    // The callback holds shared pointers to the UI system and the canvas instead of this view, so
    // both stay alive until it has run. The sort key takes the canvas's y at queue time.
    drawList.AddCustom(
        {KSortingLayer, 0, at.y}, [ui = ui_, canvas = canvas_](platform::render::Renderer& renderer,
                                                               const platform::render::Camera& camera) {
            // The canvas sees the world's camera only while it is drawn.
            canvas->SetCamera(
                std::shared_ptr<const platform::render::Camera>(std::shared_ptr<const void>{}, &camera));
            ui->DrawCanvas(canvas, renderer);
            // The camera pointer set above owns nothing, so it is cleared before the renderer's
            // reference can go out of scope.
            canvas->SetCamera(nullptr);
        });
}

}  // namespace corvalla::economy::cash_gain::views
