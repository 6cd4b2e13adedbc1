#pragma once

#include "platform/render/PixelRect.h"
#include "platform/render/RectF.h"
#include "platform/render/Renderer.h"
#include "platform/render/text/TextRenderer.h"
#include "platform/ui/AxisTransform.h"

namespace corvalla::platform::ui {

// What an element draws with: the renderer, the text renderer (null when the UI has none) and
// the mapping from its canvas's units (y up) to render-target pixels (y down).
struct DrawContext {
    render::Renderer& renderer;
    render::text::TextRenderer* text = nullptr;
    AxisTransform canvasToTarget;

    core::Vector2 ToTarget(core::Vector2 canvasPoint) const { return canvasToTarget.Apply(canvasPoint); }
    // The top-left based target rectangle of a canvas rectangle.
    render::RectF ToTarget(const render::RectF& canvasRect) const { return canvasToTarget.Apply(canvasRect); }
    // Whole target pixels covered by a canvas rectangle (edges rounded), for clip rectangles.
    render::PixelRect ToPixels(const render::RectF& canvasRect) const;
};

}  // namespace corvalla::platform::ui
