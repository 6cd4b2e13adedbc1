/*
 * Gives UI tests a headless scene to draw and read back pixel by pixel. UiScene wires renderer,
 * fonts, text and UiSystem together and adds one screen canvas; tests put elements on it with
 * Place, render with Frame, then read pixels with At and compare them through ColorNear. Canvas
 * points count from the bottom and image rows from the top, and At converts between them.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/Renderer.h"
#include "platform/render/SpriteAtlas.h"
#include "platform/render/text/FontLibrary.h"
#include "platform/render/text/TextLayouter.h"
#include "platform/render/text/TextRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiSystem.h"

namespace corvalla::platform::ui::testing {

// Compares red, green and blue only; alpha is ignored. The tolerance absorbs rounding in tints and
// blends, such as half of 255 coming out as 127 or 128. The leading colons reach GoogleTest's
// namespace, which this one would otherwise hide.
inline ::testing::AssertionResult ColorNear(render::Rgba8 actual, render::Rgba8 expected, int tolerance = 3) {
    auto near = [tolerance](int a, int b) { return std::abs(a - b) <= tolerance; };
    if (near(actual.r, expected.r) && near(actual.g, expected.g) && near(actual.b, expected.b)) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "pixel (" << int(actual.r) << ", " << int(actual.g) << ", " << int(actual.b) << ") expected ("
           << int(expected.r) << ", " << int(expected.g) << ", " << int(expected.b) << ")";
}

constexpr render::Rgba8 kRed{255, 0, 0, 255};
constexpr render::Rgba8 kGreen{0, 255, 0, 255};
constexpr render::Rgba8 kBlue{0, 0, 255, 255};
constexpr render::Rgba8 kBlack{0, 0, 0, 255};
constexpr render::Rgba8 kWhite{255, 255, 255, 255};

inline core::Color ToColor(render::Rgba8 c) {
    return c.ToColor();
}

// Places an element by its canvas rectangle (bottom-left corner and size), anchored at the
// parent's bottom-left.
template <class T>
std::shared_ptr<T> Place(const std::shared_ptr<T>& element, render::RectF rect) {
    // With both anchors on one point, sizeDelta is the size itself, and the zero pivot makes
    // anchoredPosition the bottom-left corner.
    RectTransform t;
    t.anchorMin = {0, 0};
    t.anchorMax = {0, 0};
    t.pivot = {0, 0};
    t.anchoredPosition = {rect.x, rect.y};
    t.sizeDelta = {rect.width, rect.height};
    element->SetTransform(t);
    return element;
}

// A headless UI on a small frame. The screen canvas maps one canvas unit to one pixel, so a
// canvas point (x, y) is the target pixel (x, kHeight - 1 - y) counted from the top.
class UiScene : public ::testing::Test {
protected:
    static constexpr int kWidth = 160;
    static constexpr int kHeight = 120;

    UiScene() {
        ui_.SetScreenSize({kWidth, kHeight});
        CanvasScaler pixels;
        // Without this mode the default scaler would match the height to its 1920 reference and
        // shrink everything to 120 / 1920 = 0.0625.
        pixels.mode = CanvasScaleMode::ConstantPixelSize;
        canvas_->SetScaler(pixels);
    }

    // Draws the UI's current state anew on each call, so a test must call it again after a change;
    // a frame captured earlier does not show it.
    render::Image Frame() {
        renderer_->BeginFrame();
        ui_.Draw(*renderer_);
        renderer_->EndFrame();
        return renderer_->CaptureFrame();
    }

    // The pixel whose centre is at canvas point (x + 0.5, y + 0.5).
    static render::Rgba8 At(const render::Image& frame, int x, int y) {
        // Canvas row 0 is image row 119, the last one.
        return frame.PixelAt(x, kHeight - 1 - y);
    }

    const render::Sprite& SolidSprite(render::Rgba8 color, int width = 8, int height = 8,
                                      render::SpriteBorder border = {},
                                      std::optional<render::Rgba8> edge = {}) {
        std::vector<render::Rgba8> pixels(static_cast<size_t>(width * height), color);
        if (edge) {
            for (int y = 0; y < height; ++y) {
                for (int x = 0; x < width; ++x) {
                    // Row 0 counts as the top here. A 16 x 16 sprite with borders of 4 keeps its
                    // colour in the middle 8 x 8 pixels and gets the edge colour around them.
                    bool inBorder = x < border.left || x >= width - border.right || y < border.top ||
                                    y >= height - border.bottom;
                    if (inBorder) {
                        pixels[static_cast<size_t>(y * width + x)] = *edge;
                    }
                }
            }
        }
        auto texture = renderer_->CreateTexture(width, height, pixels, "ui test sprite");
        render::SpriteDefinition definition{"sprite", {0, 0, width, height}, {0.5f, 0.5f}, 100.0f, border};
        // The returned reference points into the atlas, so the fixture holds on to it while the
        // test uses the sprite. One atlas per call lets the name "sprite" repeat.
        atlases_.push_back(
            std::make_shared<render::SpriteAtlas>("ui test", texture, std::vector{definition}));
        return atlases_.back()->Get("sprite");
    }

    // Members are initialised in declaration order, and later ones take earlier ones: the text
    // renderer needs the renderer and fonts, the UI needs the text renderer, and the canvas needs
    // the UI. Keep this order.
    std::shared_ptr<render::Renderer> renderer_ = render::Renderer::CreateHeadless(kWidth, kHeight);
    std::shared_ptr<render::text::FontLibrary> fonts_ = std::make_shared<render::text::FontLibrary>();
    std::shared_ptr<render::text::TextLayouter> layouter_ =
        std::make_shared<render::text::TextLayouter>(fonts_);
    std::shared_ptr<render::text::TextRenderer> text_ =
        std::make_shared<render::text::TextRenderer>(renderer_, fonts_);
    UiSystem ui_{text_};
    std::shared_ptr<Canvas> canvas_ = ui_.CreateScreenCanvas("Screen");

private:
    std::vector<std::shared_ptr<render::SpriteAtlas>> atlases_;
};

}  // namespace corvalla::platform::ui::testing
