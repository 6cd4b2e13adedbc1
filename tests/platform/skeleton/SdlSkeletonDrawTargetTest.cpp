/*
 * Draws a two-slot skeleton through SdlSkeletonDrawTarget into an in-memory SDL surface and reads
 * pixels back. Regions are registered on the target by name first; the skeleton's Draw then sends
 * geometry that refers to those names. Atlas and canvas are built in code, so the test needs no
 * window or image file.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/skeleton/SdlSkeletonDrawTarget.h"
#include "platform/skeleton/SkeletonInstance.h"
#include "platform/skeleton/SkeletonTestSupport.h"

namespace corvalla::platform::skeleton {
namespace {

// Two 1 x 1 squares on one bone: the first uses the right (blue) half of a red | blue atlas, the
// second a region nobody added.
constexpr const char* kTwoSquares = R"({
  "bones": [ { "name": "root" } ],
  "slots": [ { "name": "square", "bone": "root", "attachment": "square" },
             { "name": "ghost", "bone": "root", "attachment": "ghost" } ],
  "skins": { "default": {
    "square": { "square": { "region": "atlas/blue", "width": 1, "height": 1 } },
    "ghost": { "ghost": { "region": "atlas/missing", "width": 1, "height": 1 } } } }
})";

Uint32 PixelAt(SDL_Surface* surface, int x, int y) {
    // The pitch is in bytes and may include row padding, so dividing by 4 gives steps of 32-bit
    // pixels. This fits 4-byte formats only, and x and y are not range-checked.
    return static_cast<const Uint32*>(surface->pixels)[y * surface->pitch / 4 + x];
}

TEST(SdlSkeletonDrawTargetTest, DrawsRegionsOfAnAtlasAndRemembersMissingOnes) {
    SDL_Surface* canvas = SDL_CreateRGBSurfaceWithFormat(0, 32, 32, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Surface* atlas = SDL_CreateRGBSurfaceWithFormat(0, 4, 2, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(canvas, nullptr);
    ASSERT_NE(atlas, nullptr);
    const SDL_Rect left{0, 0, 2, 2};
    const SDL_Rect right{2, 0, 2, 2};
    SDL_FillRect(atlas, &left, SDL_MapRGBA(atlas->format, 255, 0, 0, 255));
    SDL_FillRect(atlas, &right, SDL_MapRGBA(atlas->format, 0, 0, 255, 255));
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(canvas);
    ASSERT_NE(renderer, nullptr) << SDL_GetError();
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, atlas);
    ASSERT_NE(texture, nullptr) << SDL_GetError();
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);

    SdlSkeletonDrawTarget target(renderer);
    target.AddRegion("atlas/blue", texture, {right.x, right.y, right.w, right.h});
    SkeletonInstance skeleton(testing::LoadOrFail(kTwoSquares));
    // Half a unit times 20 is 10, so the square covers 6 to 26 on both axes. The negative y scale
    // turns upward skeleton y into downward screen y.
    skeleton.Draw(target, {16.0f, 16.0f}, {20.0f, -20.0f});  // a 20-pixel square around (16, 16)
    SDL_RenderPresent(renderer);

    const Uint32 blue = SDL_MapRGBA(canvas->format, 0, 0, 255, 255);
    const Uint32 black = SDL_MapRGBA(canvas->format, 0, 0, 0, 255);
    EXPECT_EQ(PixelAt(canvas, 16, 16), blue);
    // (8 - 6) / 20 is a tenth of the way across, which would sample red if the whole texture were
    // used instead of its right half.
    EXPECT_EQ(PixelAt(canvas, 8, 22), blue);
    EXPECT_EQ(PixelAt(canvas, 2, 2), black);
    EXPECT_EQ(target.MissingRegions(), (std::set<std::string, std::less<>>{"atlas/missing"}));

    // The texture belongs to the renderer and the renderer draws into the canvas, so they are
    // released in that order.
    SDL_DestroyTexture(texture);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(atlas);
    SDL_FreeSurface(canvas);
}

}  // namespace
}  // namespace corvalla::platform::skeleton
