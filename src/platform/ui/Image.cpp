/*
 * Turns a sprite, or a plain colour, into triangles over the element's laid-out rectangle. Setters
 * only store state; each draw that is not fully transparent starts the mesh afresh, picks a
 * builder by image type and submits the result with the sprite's texture. Rectangles have y
 * growing upwards while v grows downwards, from v0 at the top of the art to v1 at its bottom, so
 * the builders swap the two wherever they pair positions with texture coordinates.
 */
#include "platform/ui/Image.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "platform/core/Errors.h"

namespace corvalla::platform::ui {

namespace {

// A sprite with this many pixels per unit, at a multiplier of 1, gets one canvas unit per border
// pixel.
constexpr float kReferencePixelsPerUnit = 100.0f;

// The point where a ray from the centre of the square [-1, 1]^2 at `degrees` leaves it, as a
// fraction of the unit square.
core::Vector2 SquareEdgePoint(float degrees) {
    float radians = degrees * std::numbers::pi_v<float> / 180.0f;
    float dx = std::cos(radians);
    float dy = std::sin(radians);
    // Dividing by the larger component stretches the ray until it meets a side. At 45 degrees both
    // components are equal, giving the corner (1, 1); at 0 degrees the result is (1, 0.5). Sine
    // and cosine are never both zero, so the division holds.
    float reach = std::max(std::fabs(dx), std::fabs(dy));
    return {(dx / reach + 1.0f) * 0.5f, (dy / reach + 1.0f) * 0.5f};
}

// Angles run counter-clockwise from the right. SetFillOrigin accepts any integer, and unknown ones
// start at the bottom.
float RadialStartDegrees(int origin) {
    switch (origin) {
        case FillOrigin::RadialRight:
            return 0.0f;
        case FillOrigin::RadialTop:
            return 90.0f;
        case FillOrigin::RadialLeft:
            return 180.0f;
        case FillOrigin::RadialBottom:
        default:
            return 270.0f;
    }
}

}  // namespace

Image::Image(std::string name) : UiElement(std::move(name)) {
    SetRaycastTarget(true);
}

void Image::SetSprite(const render::Sprite* sprite) {
    // The copy is complete before the member is assigned, so passing this image's own GetSprite()
    // works.
    sprite_ = sprite != nullptr ? std::optional<render::Sprite>(*sprite) : std::nullopt;
}

void Image::SetOverrideSprite(const render::Sprite* sprite) {
    override_ = sprite != nullptr ? std::optional<render::Sprite>(*sprite) : std::nullopt;
}

const render::Sprite* Image::ActiveSprite() const {
    // The pointer leads into this image's own members, so do not hold it across a call that sets
    // or clears either sprite.
    return override_ ? &*override_ : GetSprite();
}

void Image::SetFillAmount(float amount) {
    // NaN is tested first because std::clamp would let it through.
    fillAmount_ = std::isnan(amount) ? 0.0f : std::clamp(amount, 0.0f, 1.0f);
}

void Image::SetPixelsPerUnitMultiplier(float multiplier) {
    // BuildSliced divides by this value, so zero, negative, infinite and NaN multipliers are
    // refused and the old one stays.
    if (!std::isfinite(multiplier) || !(multiplier > 0.0f)) {
        throw core::ArgumentOutOfRangeError("multiplier", "The pixels-per-unit multiplier must be positive");
    }
    pixelsPerUnitMultiplier_ = multiplier;
}

void Image::SetNativeSize() {
    if (const render::Sprite* sprite = ActiveSprite()) {
        // One sprite pixel becomes one unit here, whatever the sprite's pixels-per-unit. Without a
        // sprite the size is left alone.
        SetSizeDelta({static_cast<float>(sprite->region.width), static_cast<float>(sprite->region.height)});
    }
}

void Image::OnDraw(DrawContext& context) {
    core::Color color = DrawColor();
    color.a *= LaidOutState().alpha;
    if (color.a <= 0.0f) {
        return;
    }
    // Fetched once, so the geometry and the texture come from the same sprite even where
    // DrawSprite is overridden.
    const render::Sprite* sprite = DrawSprite();
    mesh_.Begin(context.canvasToTarget, color);
    BuildMesh(mesh_, LaidOutCanvasRect(), sprite);
    mesh_.Draw(context.renderer, sprite != nullptr ? sprite->texture.get() : nullptr);
}

render::RectF Image::AspectRect(const render::RectF& rect, const render::Sprite* sprite) const {
    // The height test also protects the division below from a zero height.
    if (!preserveAspect_ || sprite == nullptr || sprite->region.IsEmpty() || !(rect.height > 0.0f)) {
        return rect;
    }
    float aspect = sprite->Aspect();
    // A rectangle of 200 by 100 with an aspect of 1 is too wide: the width becomes 100 and x moves
    // in by 50. Otherwise the width is kept and the height shrinks.
    if (rect.width / rect.height > aspect) {
        float width = rect.height * aspect;
        return {rect.x + (rect.width - width) * 0.5f, rect.y, width, rect.height};
    }
    float height = rect.width / aspect;
    return {rect.x, rect.y + (rect.height - height) * 0.5f, rect.width, height};
}

void Image::BuildMesh(ImageMesh& mesh, const render::RectF& canvasRect, const render::Sprite* sprite) const {
    render::UvRect uv = sprite != nullptr ? sprite->uv : render::UvRect{};
    switch (type_) {
        // Sliced images skip AspectRect and use the whole rectangle. Without a sprite there is no
        // border to keep, so one quad is enough.
        case ImageType::Sliced:
            if (sprite != nullptr) {
                BuildSliced(mesh, canvasRect, *sprite);
            } else {
                mesh.AddQuad(canvasRect, uv);
            }
            break;
        case ImageType::Filled:
            BuildFilled(mesh, AspectRect(canvasRect, sprite), uv);
            break;
        case ImageType::Simple:
        default:
            mesh.AddQuad(AspectRect(canvasRect, sprite), uv);
            break;
    }
}

void Image::BuildSliced(ImageMesh& mesh, const render::RectF& rect, const render::Sprite& sprite) const {
    const render::SpriteBorder& border = sprite.border;
    // At least 1, because the texture steps below divide by the region's size.
    float regionWidth = static_cast<float>(std::max(sprite.region.width, 1));
    float regionHeight = static_cast<float>(std::max(sprite.region.height, 1));
    float pixelsPerUnit = sprite.pixelsPerUnit > 0.0f ? sprite.pixelsPerUnit : kReferencePixelsPerUnit;
    // A sprite with 200 pixels per unit at multiplier 1 gives 0.5, so a 20-pixel border is 10
    // canvas units wide.
    float unitsPerPixel = kReferencePixelsPerUnit / pixelsPerUnit / pixelsPerUnitMultiplier_;
    float left = static_cast<float>(border.left) * unitsPerPixel;
    float right = static_cast<float>(border.right) * unitsPerPixel;
    float bottom = static_cast<float>(border.bottom) * unitsPerPixel;
    float top = static_cast<float>(border.top) * unitsPerPixel;
    // A rectangle smaller than its borders shrinks them in proportion.
    if (left + right > rect.width && left + right > 0.0f) {
        // Borders of 30 and 10 in a width of 20 give a factor of 0.5, so they become 15 and 5 and
        // the middle column has no width.
        float f = rect.width / (left + right);
        left *= f;
        right *= f;
    }
    if (bottom + top > rect.height && bottom + top > 0.0f) {
        float f = rect.height / (bottom + top);
        bottom *= f;
        top *= f;
    }
    const render::UvRect& uv = sprite.uv;
    float du = (uv.u1 - uv.u0) / regionWidth;
    float dv = (uv.v1 - uv.v0) / regionHeight;
    std::array<float, 4> xs{rect.x, rect.x + left, rect.Right() - right, rect.Right()};
    std::array<float, 4> ys{rect.y, rect.y + bottom, rect.Bottom() - top, rect.Bottom()};
    // Texture cuts use the border in sprite pixels, not the scaled canvas size, so a shrunken
    // corner still shows its whole art.
    std::array<float, 4> us{uv.u0, uv.u0 + static_cast<float>(border.left) * du,
                            uv.u1 - static_cast<float>(border.right) * du, uv.u1};
    // From the bottom edge of the art (v1) to its top (v0).
    std::array<float, 4> vs{uv.v1, uv.v1 - static_cast<float>(border.bottom) * dv,
                            uv.v0 + static_cast<float>(border.top) * dv, uv.v0};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            render::RectF cell{xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]};
            // Rows count upwards, so the upper edge of the cell, row + 1, supplies v0.
            render::UvRect cellUv{us[column], vs[row + 1], us[column + 1], vs[row]};
            mesh.AddQuad(cell, cellUv);
        }
    }
}

void Image::BuildFilled(ImageMesh& mesh, const render::RectF& rect, const render::UvRect& uv) const {
    float amount = fillAmount_;
    if (amount <= 0.0f) {
        return;
    }
    switch (fillMethod_) {
        case FillMethod::Horizontal: {
            bool fromRight = fillOrigin_ == FillOrigin::Right;
            float width = rect.width * amount;
            // Position and texture are cropped by the same fraction, so the art is cut off rather
            // than squeezed. Filling 0.25 of a 200-wide rectangle from the right covers its last
            // 50 units with the last quarter of the art.
            float uSpan = (uv.u1 - uv.u0) * amount;
            render::RectF part{fromRight ? rect.Right() - width : rect.x, rect.y, width, rect.height};
            render::UvRect partUv = fromRight ? render::UvRect{uv.u1 - uSpan, uv.v0, uv.u1, uv.v1}
                                              : render::UvRect{uv.u0, uv.v0, uv.u0 + uSpan, uv.v1};
            mesh.AddQuad(part, partUv);
            break;
        }
        case FillMethod::Vertical: {
            bool fromTop = fillOrigin_ == FillOrigin::Top;
            float height = rect.height * amount;
            float vSpan = (uv.v1 - uv.v0) * amount;
            render::RectF part{rect.x, fromTop ? rect.Bottom() - height : rect.y, rect.width, height};
            // V grows downwards, so a fill from the top keeps the v0 end and a fill from the
            // bottom keeps the v1 end.
            render::UvRect partUv = fromTop ? render::UvRect{uv.u0, uv.v0, uv.u1, uv.v0 + vSpan}
                                            : render::UvRect{uv.u0, uv.v1 - vSpan, uv.u1, uv.v1};
            mesh.AddQuad(part, partUv);
            break;
        }
        case FillMethod::Radial360:
        default:
            BuildRadial(mesh, rect, uv);
            break;
    }
}

void Image::BuildRadial(ImageMesh& mesh, const render::RectF& rect, const render::UvRect& uv) const {
    // A full sweep would end on its own starting point, so a plain quad is drawn instead.
    if (fillAmount_ >= 1.0f) {
        mesh.AddQuad(rect, uv);
        return;
    }
    float start = RadialStartDegrees(fillOrigin_);
    float sweep = fillAmount_ * 360.0f;
    float direction = fillClockwise_ ? -1.0f : 1.0f;
    // The sector from the centre: its edge point at the start, the square's corners it passes,
    // and its edge point at the end.
    std::vector<core::Vector2> points{{0.5f, 0.5f}, SquareEdgePoint(start)};
    std::vector<float> corners;
    for (float corner : {45.0f, 135.0f, 225.0f, 315.0f}) {
        // Degrees travelled from the start to this corner in the fill direction. The 720 keeps the
        // value positive, since fmod keeps the sign of its first argument. Clockwise from 270, the
        // corner at 225 gives 45 + 720, which wraps to 45.
        float progress = std::fmod(direction * (corner - start) + 720.0f, 360.0f);
        if (progress > 0.0f && progress < sweep) {
            corners.push_back(progress);
        }
    }
    // The loop visits corners by angle, but the fan needs them in sweep order. A clockwise half
    // fill from the bottom collects 135 and then 45, for the corners at 135 and 225 degrees;
    // sorting puts 225 first.
    std::sort(corners.begin(), corners.end());
    for (float progress : corners) {
        points.push_back(SquareEdgePoint(start + direction * progress));
    }
    points.push_back(SquareEdgePoint(start + direction * sweep));
    mesh.AddFan(rect, uv, points);
}

}  // namespace corvalla::platform::ui
