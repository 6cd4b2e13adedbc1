#pragma once

#include <optional>
#include <string>

#include "platform/render/Sprite.h"
#include "platform/ui/ImageMesh.h"
#include "platform/ui/UiElement.h"

namespace corvalla::platform::ui {

enum class ImageType : int {
    Simple = 0,  // the sprite stretched over the rectangle
    Sliced = 1,  // nine-slice: the sprite's border keeps its size, the middle stretches
    Filled = 2,  // only FillAmount of the sprite shows, by FillMethod
};

enum class FillMethod : int {
    Horizontal = 0,
    Vertical = 1,
    Radial360 = 2,
};

// Where a fill starts. Horizontal: Left 0, Right 1. Vertical: Bottom 0, Top 1.
// Radial360: Bottom 0, Right 1, Top 2, Left 3.
namespace FillOrigin {
inline constexpr int Left = 0;
inline constexpr int Right = 1;
inline constexpr int Bottom = 0;
inline constexpr int Top = 1;
inline constexpr int RadialBottom = 0;
inline constexpr int RadialRight = 1;
inline constexpr int RadialTop = 2;
inline constexpr int RadialLeft = 3;
}  // namespace FillOrigin

// A sprite (or, without one, a plain colour) over the element's rectangle. The colour multiplies
// the sprite, and the alpha of the canvas groups above multiplies the colour. An image is a
// raycast target unless told otherwise.
//
// The image keeps its own copy of the sprite's description (the texture is shared), so the
// atlas it came from may go.
class Image : public UiElement {
public:
    explicit Image(std::string name = "Image");

    // Null clears the sprite.
    void SetSprite(const render::Sprite* sprite);
    const render::Sprite* GetSprite() const { return sprite_ ? &*sprite_ : nullptr; }
    // Shown instead of the sprite while set (an inactive look, for example); null clears it.
    void SetOverrideSprite(const render::Sprite* sprite);
    const render::Sprite* GetOverrideSprite() const { return override_ ? &*override_ : nullptr; }
    const render::Sprite* ActiveSprite() const;

    core::Color GetColor() const { return color_; }
    void SetColor(core::Color color) { color_ = color; }

    ImageType Type() const { return type_; }
    void SetType(ImageType type) { type_ = type; }
    FillMethod GetFillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod method) { fillMethod_ = method; }
    float FillAmount() const { return fillAmount_; }
    // Clamped to 0..1; NaN counts as 0.
    void SetFillAmount(float amount);
    int GetFillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(int origin) { fillOrigin_ = origin; }
    // Radial fills: which way the filled part grows from the origin.
    bool FillClockwise() const { return fillClockwise_; }
    void SetFillClockwise(bool clockwise) { fillClockwise_ = clockwise; }
    // Simple and filled images: shrink to the sprite's aspect, centred in the rectangle.
    bool PreserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool preserve) { preserveAspect_ = preserve; }
    // Sliced images: sprite border pixels per canvas unit, beyond the sprite's own
    // pixels-per-unit (a border of 100 / pixelsPerUnit canvas units per pixel at 1).
    float PixelsPerUnitMultiplier() const { return pixelsPerUnitMultiplier_; }
    void SetPixelsPerUnitMultiplier(float multiplier);

    // Sizes the rectangle to the active sprite's pixels.
    void SetNativeSize();

protected:
    void OnDraw(DrawContext& context) override;
    // What is drawn: buttons put their tint and sprite swap in here.
    virtual core::Color DrawColor() const { return color_; }
    virtual const render::Sprite* DrawSprite() const { return ActiveSprite(); }
    // Builds the triangles of a sprite (or of a plain colour) over a canvas rectangle.
    void BuildMesh(ImageMesh& mesh, const render::RectF& canvasRect, const render::Sprite* sprite) const;

private:
    render::RectF AspectRect(const render::RectF& rect, const render::Sprite* sprite) const;
    void BuildSliced(ImageMesh& mesh, const render::RectF& rect, const render::Sprite& sprite) const;
    void BuildFilled(ImageMesh& mesh, const render::RectF& rect, const render::UvRect& uv) const;
    void BuildRadial(ImageMesh& mesh, const render::RectF& rect, const render::UvRect& uv) const;

    std::optional<render::Sprite> sprite_;
    std::optional<render::Sprite> override_;
    core::Color color_ = core::Color::White();
    ImageType type_ = ImageType::Simple;
    FillMethod fillMethod_ = FillMethod::Horizontal;
    float fillAmount_ = 1.0f;
    int fillOrigin_ = 0;
    bool fillClockwise_ = true;
    bool preserveAspect_ = false;
    float pixelsPerUnitMultiplier_ = 1.0f;
    ImageMesh mesh_;
};

}  // namespace corvalla::platform::ui
