/*
 * Draws and hit-tests an image with a rectangle left out of it. HoleCanvasRect works that
 * rectangle out afresh on each call, and both HitTest and OnDraw rely on it, so the gap that is
 * seen matches the gap that lets the pointer through. When it returns nothing, both behave as a
 * plain Image.
 */
#include "platform/ui/InvertedMask.h"

#include <algorithm>

namespace corvalla::platform::ui {

std::optional<render::RectF> InvertedMask::HoleCanvasRect() const {
    // The reference is weak, so a destroyed hole element simply means no hole.
    auto hole = hole_.lock();
    if (!hole || !hole->ActiveInHierarchy()) {
        return std::nullopt;
    }
    render::RectF screen = hole->ScreenRect();
    auto a = ScreenToCanvas({screen.x, screen.y});
    auto b = ScreenToCanvas({screen.Right(), screen.Bottom()});
    if (!a || !b) {
        return std::nullopt;
    }
    render::RectF own = CanvasRect();
    // The inner min and max put the two converted corners in order; the outer ones clip to the
    // overlay. A hole from -20 to 30 on an overlay starting at 0 becomes 0 to 30.
    float left = std::max(std::min(a->x, b->x), own.x);
    float right = std::min(std::max(a->x, b->x), own.Right());
    float bottom = std::max(std::min(a->y, b->y), own.y);
    // With y up, Bottom() (y + height) is the upper edge.
    float top = std::min(std::max(a->y, b->y), own.Bottom());
    // A hole outside the overlay, or only touching its edge, counts as none.
    if (right <= left || top <= bottom) {
        return std::nullopt;
    }
    return render::RectF{left, bottom, right - left, top - bottom};
}

bool InvertedMask::HitTest(core::Vector2 canvasPoint) const {
    if (!Image::HitTest(canvasPoint)) {
        return false;
    }
    auto hole = HoleCanvasRect();
    return !hole || !hole->Contains(canvasPoint);
}

void InvertedMask::OnDraw(DrawContext& context) {
    auto hole = HoleCanvasRect();
    if (!hole) {
        Image::OnDraw(context);
        return;
    }
    core::Color color = DrawColor();
    color.a *= LaidOutState().alpha;
    if (color.a <= 0.0f) {
        return;
    }
    const render::Sprite* sprite = DrawSprite();
    render::UvRect uv = sprite != nullptr ? sprite->uv : render::UvRect{};
    const render::RectF& own = LaidOutCanvasRect();
    // The sprite stretched over the whole overlay, drawn in four bands around the hole.
    auto part = [&](float left, float bottom, float right, float top) {
        render::RectF rect{left, bottom, right - left, top - bottom};
        // Each band takes its share of the whole sprite: 25 units into an overlay 100 wide, u is a
        // quarter of the way from u0 to u1.
        auto u = [&](float x) { return uv.u0 + (uv.u1 - uv.u0) * (x - own.x) / own.width; };
        auto v = [&](float y) { return uv.v1 + (uv.v0 - uv.v1) * (y - own.y) / own.height; };
        mesh_.AddQuad(rect, {u(left), v(top), u(right), v(bottom)});
    };
    mesh_.Begin(context.canvasToTarget, color);
    // The side bands span only the hole's height, so no bands overlap and a translucent colour is
    // not blended twice. A hole flush with an edge leaves a band of zero size, which AddQuad
    // drops.
    part(own.x, hole->Bottom(), own.Right(), own.Bottom());     // above the hole
    part(own.x, own.y, own.Right(), hole->y);                   // below it
    part(own.x, hole->y, hole->x, hole->Bottom());              // left of it
    part(hole->Right(), hole->y, own.Right(), hole->Bottom());  // right of it
    mesh_.Draw(context.renderer, sprite != nullptr ? sprite->texture.get() : nullptr);
}

}  // namespace corvalla::platform::ui
