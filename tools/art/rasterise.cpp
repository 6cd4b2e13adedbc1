// Art rasteriser: turns each atlas SVG into the PNG the game loads, with the same rasteriser the
// game used to run at start-up (SDL_image), at the SVG's own width and height. tools/art/build.py
// compiles and runs it after writing the atlases; by hand:
//
//   g++ -std=c++20 -O1 tools/art/rasterise.cpp -o /tmp/art-rasterise \
//       $(pkg-config --cflags --libs sdl2 SDL2_image)
//   /tmp/art-rasterise data/art/ui/Ui.svg ...          (writes data/art/ui/Ui.png beside each)

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <string>

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s IMAGE.svg...\n", argv[0]);
        return 2;
    }
    int failures = 0;
    for (int i = 1; i < argc; ++i) {
        const std::string source = argv[i];
        const std::size_t dot = source.rfind('.');
        if (dot == std::string::npos || source.substr(dot) != ".svg") {
            std::fprintf(stderr, "%s: not an .svg file\n", source.c_str());
            ++failures;
            continue;
        }
        const std::string target = source.substr(0, dot) + ".png";
        SDL_Surface* surface = IMG_Load(source.c_str());
        if (surface == nullptr) {
            std::fprintf(stderr, "%s: %s\n", source.c_str(), IMG_GetError());
            ++failures;
            continue;
        }
        if (IMG_SavePNG(surface, target.c_str()) != 0) {
            std::fprintf(stderr, "%s: %s\n", target.c_str(), IMG_GetError());
            ++failures;
        } else {
            std::printf("%-40s %4d x %d\n", target.c_str(), surface->w, surface->h);
        }
        SDL_FreeSurface(surface);
    }
    return failures == 0 ? 0 : 1;
}
