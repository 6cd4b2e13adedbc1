#pragma once

#include <optional>

#include "platform/core/Vector.h"
#include "platform/render/BlendMode.h"
#include "platform/render/SortKey.h"
#include "platform/render/Sprite.h"

namespace corvalla::platform::render {

// One sprite placed in the world for this frame. The sprite must outlive the draw list's Submit.
struct SpriteDraw {
    const Sprite* sprite = nullptr;
    core::Vector2 position;  // world position of the sprite's pivot
    float rotation = 0.0f;   // degrees, counter-clockwise, around the pivot
    core::Vector2 scale{1.0f, 1.0f};
    bool flipX = false;  // mirrored around the pivot
    bool flipY = false;
    core::Color tint = core::Color::White();  // multiplies the art; tint.a is the alpha
    BlendMode blend = BlendMode::Alpha;
    int sortingLayer = 0;
    int order = 0;
    std::optional<float> sortingY;  // y used for sorting; the position's y when empty
    // A white silhouette of the art tinted with the colour, laid over it at the amount (0..1)
    // times the tint's alpha, right after the sprite.
    core::Color flashColor = core::Color::White();
    float flashAmount = 0.0f;

    SortKey Key() const { return {sortingLayer, order, sortingY.value_or(position.y)}; }
};

}  // namespace corvalla::platform::render
