#pragma once

#include <memory>
#include <optional>

#include "platform/core/Vector.h"
#include "platform/engine/Component.h"
#include "platform/render/IWorldDrawable.h"
#include "platform/render/SpriteAtlas.h"
#include "platform/skeleton/SkeletonInstance.h"

namespace corvalla::platform::skeleton {

// A skeleton on a scene object, drawn into the world's draw list at the object's world
// position with one sort key for all its slots (so a person sorts with the furniture around it
// as one piece): sorting layer, order, then y (the object's world y unless a sorting y is set).
// Regions are the atlas's sprites of the same name; a missing one is skipped. The component does not advance the
// animation: its owner calls Instance().Update and Apply, and may swap skins and animations.
class SkeletonRenderer : public engine::Component, public render::IWorldDrawable {
public:
    // Units per skeleton unit (the art's person scale).
    SkeletonRenderer(std::shared_ptr<SkeletonInstance> instance,
                     std::shared_ptr<const render::SpriteAtlas> atlas, float scale = 1.0f);

    SkeletonInstance& Instance() { return *instance_; }
    const SkeletonInstance& Instance() const { return *instance_; }

    bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool enabled) { enabled_ = enabled; }
    int SortingLayer() const { return sortingLayer_; }
    void SetSortingLayer(int layer) { sortingLayer_ = layer; }
    int Order() const { return order_; }
    void SetOrder(int order) { order_ = order; }
    std::optional<float> SortingY() const { return sortingY_; }
    void SetSortingY(std::optional<float> y) { sortingY_ = y; }

    // Multiplies every slot's colour; its alpha multiplies Alpha().
    core::Color Tint() const { return tint_; }
    void SetTint(core::Color tint) { tint_ = tint; }
    float Alpha() const { return alpha_; }
    void SetAlpha(float alpha) { alpha_ = alpha; }
    float Scale() const { return scale_; }
    void SetScale(float scale) { scale_ = scale; }

    // A white silhouette of the skeleton tinted with the colour, over it at the amount (0..1).
    core::Color FlashColor() const { return flashColor_; }
    float FlashAmount() const { return flashAmount_; }
    void SetFlash(core::Color color, float amount);

    void AddDraws(render::DrawList& drawList) const override;

private:
    std::shared_ptr<SkeletonInstance> instance_;
    std::shared_ptr<const render::SpriteAtlas> atlas_;
    float scale_;
    bool enabled_ = true;
    int sortingLayer_ = 0;
    int order_ = 0;
    std::optional<float> sortingY_;
    core::Color tint_ = core::Color::White();
    float alpha_ = 1.0f;
    core::Color flashColor_ = core::Color::White();
    float flashAmount_ = 0.0f;
};

}  // namespace corvalla::platform::skeleton
