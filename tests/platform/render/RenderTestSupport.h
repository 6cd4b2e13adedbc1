/*
 * Shared helpers for the rendering tests: a headless scene, sprites painted in plain colours and a
 * pixel comparison with tolerance. A test makes its sprites through the fixture, draws them with
 * renderer_ and camera_, and compares pixels of Frame() using ColorNear.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteAtlas.h"
#include "platform/render/SpriteDraw.h"

namespace corvalla::platform::render::testing {

inline std::string DataPath(const std::string& file) {
    return std::string(CORVALLA_SOURCE_DIR) + "/tests/platform/render/data/" + file;
}

// Compares channel by channel, limit included: with tolerance 3, 125 matches 128 and 124 does not.
// The channels widen to int, so a difference may be negative before abs.
inline ::testing::AssertionResult ColorNear(Rgba8 actual, Rgba8 expected, int tolerance = 3) {
    auto near = [tolerance](int a, int b) { return std::abs(a - b) <= tolerance; };
    if (near(actual.r, expected.r) && near(actual.g, expected.g) && near(actual.b, expected.b) &&
        near(actual.a, expected.a)) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "pixel (" << int(actual.r) << ", " << int(actual.g) << ", " << int(actual.b) << ", "
           << int(actual.a) << ") expected (" << int(expected.r) << ", " << int(expected.g) << ", "
           << int(expected.b) << ", " << int(expected.a) << ")";
}

// Stores the sprite's address, so the sprite must outlive the draw.
inline SpriteDraw Place(const Sprite& sprite, core::Vector2 position = {}) {
    SpriteDraw draw;
    draw.sprite = &sprite;
    draw.position = position;
    return draw;
}

constexpr Rgba8 kRed{255, 0, 0, 255};
constexpr Rgba8 kGreen{0, 255, 0, 255};
constexpr Rgba8 kBlue{0, 0, 255, 255};
constexpr Rgba8 kBlack{0, 0, 0, 255};
constexpr Rgba8 kWhite{255, 255, 255, 255};

// A 64 x 64 headless frame whose camera maps one world unit to one pixel, world (0, 0) at the
// centre: world (x, y) lands on target pixel (32 + x, 32 - y).
class HeadlessScene : public ::testing::Test {
protected:
    static constexpr int kSize = 64;

    std::shared_ptr<Renderer> renderer_ = Renderer::CreateHeadless(kSize, kSize);
    // The size is half the visible height: 32 units up and 32 down fill 64 pixels.
    Camera camera_{PixelRect{0, 0, kSize, kSize}, kSize / 2.0f};

    // A sprite of one colour (or, with right set, left half one colour and right half another).
    const Sprite& MakeSprite(Rgba8 color, int width, int height, core::Vector2 pivot = {0.5f, 0.5f},
                             float pixelsPerUnit = 1.0f, std::optional<Rgba8> right = std::nullopt) {
        std::vector<Rgba8> pixels(static_cast<size_t>(width * height), color);
        if (right) {
            for (int y = 0; y < height; ++y) {
                // With an odd width the right half gets the extra column: width 5 paints columns
                // 2..4.
                for (int x = width / 2; x < width; ++x) {
                    pixels[static_cast<size_t>(y * width + x)] = *right;
                }
            }
        }
        auto texture = renderer_->CreateTexture(width, height, pixels, "test sprite");
        SpriteDefinition definition{"sprite", {0, 0, width, height}, pivot, pixelsPerUnit, {}};
        // One atlas per sprite, so the shared name does not clash. The returned reference outlasts
        // growth of the vector, which moves the pointers and not the atlases.
        atlases_.push_back(std::make_shared<SpriteAtlas>("test", texture, std::vector{definition}));
        return atlases_.back()->Get("sprite");
    }

    Image Frame() { return renderer_->CaptureFrame(); }

private:
    // Declared after renderer_, so it is destroyed first and releases its atlases while the
    // renderer still exists.
    std::vector<std::shared_ptr<SpriteAtlas>> atlases_;
};

}  // namespace corvalla::platform::render::testing
