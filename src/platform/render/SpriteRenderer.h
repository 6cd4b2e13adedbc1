#pragma once

#include <memory>
#include <optional>

#include "platform/core/Vector.h"
#include "platform/engine/Component.h"
#include "platform/render/BlendMode.h"
#include "platform/render/IWorldDrawable.h"
#include "platform/render/Sprite.h"

namespace corvalla::platform::render {

// A sprite on a scene object, drawn at the object's world position (its pivot there), rotation
// and scale times the renderer's own scale, sorted by sorting layer, order, then y (the
// object's world y unless a sorting y is set). Nothing is drawn without a sprite, while disabled,
// or while the object is inactive. The sprite belongs to its atlas, which outlives the scenes.
//
// The flash is a white silhouette of the sprite tinted with the flash colour, laid over the
// sprite with the given amount (0: none, 1: a solid silhouette), for hits and highlights.
class SpriteRenderer : public engine::Component, public IWorldDrawable {
public:
    SpriteRenderer() = default;
    explicit SpriteRenderer(const Sprite* sprite) : sprite_(sprite) {}

    const Sprite* GetSprite() const { return sprite_; }
    void SetSprite(const Sprite* sprite) { sprite_ = sprite; }

    bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool enabled) { enabled_ = enabled; }

    int SortingLayer() const { return sortingLayer_; }
    void SetSortingLayer(int layer) { sortingLayer_ = layer; }
    int Order() const { return order_; }
    void SetOrder(int order) { order_ = order; }
    // The y the sprite sorts by; the object's world y when empty.
    std::optional<float> SortingY() const { return sortingY_; }
    void SetSortingY(std::optional<float> y) { sortingY_ = y; }

    // Multiplies the art; its alpha multiplies Alpha().
    core::Color Tint() const { return tint_; }
    void SetTint(core::Color tint) { tint_ = tint; }
    float Alpha() const { return alpha_; }
    void SetAlpha(float alpha) { alpha_ = alpha; }
    BlendMode Blend() const { return blend_; }
    void SetBlend(BlendMode blend) { blend_ = blend; }

    bool FlipX() const { return flipX_; }
    void SetFlipX(bool flip) { flipX_ = flip; }
    bool FlipY() const { return flipY_; }
    void SetFlipY(bool flip) { flipY_ = flip; }
    core::Vector2 Scale() const { return scale_; }
    void SetScale(core::Vector2 scale) { scale_ = scale; }

    core::Color FlashColor() const { return flashColor_; }
    float FlashAmount() const { return flashAmount_; }
    // The amount is clamped to [0, 1].
    void SetFlash(core::Color color, float amount);

    // The sprite's draws for this frame: the sprite, then its flash when the amount is above 0.
    void AddDraws(DrawList& drawList) const override;

private:
    const Sprite* sprite_ = nullptr;
    bool enabled_ = true;
    int sortingLayer_ = 0;
    int order_ = 0;
    std::optional<float> sortingY_;
    core::Color tint_ = core::Color::White();
    float alpha_ = 1.0f;
    BlendMode blend_ = BlendMode::Alpha;
    bool flipX_ = false;
    bool flipY_ = false;
    core::Vector2 scale_{1.0f, 1.0f};
    core::Color flashColor_ = core::Color::White();
    float flashAmount_ = 0.0f;
};

}  // namespace corvalla::platform::render
