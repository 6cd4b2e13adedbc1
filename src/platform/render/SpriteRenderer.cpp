/*
 * Gathers the renderer's settings and its scene object's world transform into one SpriteDraw per
 * call, handing the flash along as fields of that same draw.
 */
#include "platform/render/SpriteRenderer.h"

#include <algorithm>

#include "platform/engine/SceneObject.h"

namespace corvalla::platform::render {

void SpriteRenderer::SetFlash(core::Color color, float amount) {
    flashColor_ = color;
    flashAmount_ = std::clamp(amount, 0.0f, 1.0f);
}

void SpriteRenderer::AddDraws(DrawList& drawList) const {
    if (sprite_ == nullptr || !enabled_) {
        return;
    }
    auto object = GetSceneObject();
    if (object == nullptr || !object->ActiveInHierarchy()) {
        return;
    }
    core::Vector3 position = object->WorldPosition();
    core::Vector3 worldScale = object->WorldScale();
    SpriteDraw draw;
    draw.sprite = sprite_;
    draw.position = {position.x, position.y};
    draw.rotation = object->WorldRotation();
    // The two scales multiply per axis, so a negative one on either side mirrors the sprite just
    // as a flip does.
    draw.scale = {scale_.x * worldScale.x, scale_.y * worldScale.y};
    draw.flipX = flipX_;
    draw.flipY = flipY_;
    draw.tint = tint_;
    // Tint alpha 0.5 with alpha 0.5 draws at 0.25; tint_ itself stays unchanged.
    draw.tint.a *= alpha_;
    draw.blend = blend_;
    draw.sortingLayer = sortingLayer_;
    draw.order = order_;
    // Left empty, it makes SpriteDraw::Key fall back to the draw's y.
    draw.sortingY = sortingY_;
    draw.flashColor = flashColor_;
    draw.flashAmount = flashAmount_;
    drawList.AddSprite(draw);
}

}  // namespace corvalla::platform::render
