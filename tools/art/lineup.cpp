// Art preview: every skin of the person skeleton in a few animations, drawn by the game's own
// skeleton runtime with the People atlas, written as PNG. Not part of the game's build; after a
// build of the game in build/, compile it by hand from the repository root:
//
//   g++ -std=c++20 -fsanitize=address,undefined tools/art/lineup.cpp -Isrc -o /tmp/art-lineup \
//       build/src/platform/skeleton/libcorvalla_platform_skeleton.a \
//       $(pkg-config --cflags --libs sdl2 SDL2_image)
//   /tmp/art-lineup /tmp/lineup.png [seconds]

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "platform/skeleton/SdlSkeletonDrawTarget.h"
#include "platform/skeleton/SkeletonInstance.h"
#include "platform/skeleton/SkeletonLoader.h"

using namespace corvalla::platform::skeleton;

// Draws a grid with one row per character and one column per pose. Paths to the art are relative,
// so it must run from the repository root. Returns 2 for wrong usage and 1 if the skeleton does
// not load.
int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s OUT.png [seconds]\n", argv[0]);
        return 2;
    }
    // How far into each animation the picture is taken; atof turns text that is not a number into
    // 0, the first moment.
    float seconds = argc > 2 ? std::atof(argv[2]) : 0.3f;
    auto loaded = SkeletonLoader::LoadFile("data/art/skeletons/person.json");
    if (!loaded.Ok()) {
        std::fprintf(stderr, "%s\n", loaded.error.c_str());
        return 1;
    }
    std::ifstream file("data/art/people/People.atlas.json");
    std::stringstream text;
    text << file.rdbuf();
    auto atlas = nlohmann::json::parse(text.str());

    // Skins come in facing variants, so a character is found by its "Front" skin and kept without
    // the suffix: "Guest1Front" gives "Guest1". A skin named just "Front" is left out.
    std::vector<std::string> bases;
    for (const auto& name : loaded.data->SkinNames()) {
        if (name.size() > 5 && name.substr(name.size() - 5) == "Front") bases.push_back(name.substr(0, name.size() - 5));
    }
    // Each pair is an animation and the skin suffix that faces the same way, so a back animation
    // is not drawn with front art.
    const std::vector<std::pair<std::string, std::string>> poses = {
        {"IdleFront", "Front"}, {"IdleBack", "Back"}, {"WalkingFront", "Front"}, {"SittingFront", "Front"},
        {"SittingBack", "Back"}, {"WaiterWalkingFront", "Front"}, {"CleaningStaffIdleFront", "Front"}, {"VIPIdle", "Front"}};
    const float ppu = 90.0f;
    const int cellW = 70, cellH = 180;
    // Eight poses give 8 * 70 + 20 = 580 pixels; the 20 is a margin of 10 on both sides.
    int width = cellW * static_cast<int>(poses.size()) + 20, height = cellH * static_cast<int>(bases.size()) + 20;
    // No subsystem is needed, since the software renderer draws into a surface and opens no
    // window.
    SDL_Init(0);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    SDL_SetRenderDrawColor(renderer, 236, 222, 196, 255);
    SDL_RenderClear(renderer);
    SDL_Surface* image = IMG_Load(("data/art/people/" + atlas["image"].get<std::string>()).c_str());
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, image);
    SdlSkeletonDrawTarget target(renderer);
    for (const auto& s : atlas["sprites"]) {
        target.AddRegion(s["name"], texture, SDL_Rect{s["rect"][0], s["rect"][1], s["rect"][2], s["rect"][3]});
    }
    for (size_t row = 0; row < bases.size(); ++row) {
        for (size_t col = 0; col < poses.size(); ++col) {
            // A new instance per cell, so no pose carries over from the previous animation. The
            // skeleton data is shared.
            SkeletonInstance person(loaded.data);
            person.SetSkin(bases[row] + poses[col].second);
            person.Play(poses[col].first);
            // Update advances the animation time and Apply then poses the bones, so both must come
            // before Draw.
            person.Update(seconds);
            person.Apply();
            // The middle of the cell and the ground line, 12 pixels above its lower edge: the
            // first cell gives x = 45 and y = 178.
            float x = 10 + cellW * (col + 0.5f), y = 10 + cellH * (row + 1.0f) - 12;
            SDL_SetRenderDrawColor(renderer, 200, 180, 150, 255);
            SDL_RenderDrawLine(renderer, int(x - 25), int(y), int(x + 25), int(y));
            // The y scale is negative because skeleton y grows upwards and image y downwards.
            person.Draw(target, {x, y}, {ppu, -ppu});
        }
    }
    // Read after the drawing loop, because a region is noticed as missing when something tries to
    // draw it.
    for (const auto& missing : target.MissingRegions()) std::fprintf(stderr, "missing region %s\n", missing.c_str());
    // SDL may still hold queued draw commands; presenting carries them out before the surface is
    // saved.
    SDL_RenderPresent(renderer);
    IMG_SavePNG(surface, argv[1]);
    return 0;
}
