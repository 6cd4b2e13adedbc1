#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/render/SpriteAtlas.h"
#include "platform/render/TextureCache.h"

namespace corvalla::platform::render {

// Reads sprite atlases from JSON files next to their image:
//
//   {
//     "name": "InLineSpriteSheet",          optional, default: the file name up to its first dot
//     "image": "InLineSpriteSheet.svg",     PNG or SVG, relative to the JSON file
//     "pixelsPerUnit": 100,                 optional default of every sprite (100)
//     "pivot": [0.5, 0.5],                  optional default pivot (centre)
//     "sprites": [
//       { "name": "Cash", "rect": [0, 0, 64, 64] },
//       { "name": "Chef", "rect": [64, 0, 48, 96], "pivot": [0.5, 0], "pixelsPerUnit": 96,
//         "border": [4, 4, 4, 4] }
//     ]
//   }
//
// "rect" is [x, y, width, height] in image pixels from the image's top-left corner. "pivot" is
// normalised within the rect from its bottom-left corner ([0.5, 0] = bottom centre). "border"
// is [left, bottom, right, top] in pixels for nine-slice UI images.
//
// Bad data never stops the game: a broken file gives an empty atlas, a broken sprite entry is
// skipped, a bad value falls back to the default; each is logged.
class SpriteAtlasLoader {
public:
    static std::shared_ptr<SpriteAtlas> Load(TextureCache& textures, const std::string& path);
    // The same from JSON text; relative image paths are taken from directory.
    static std::shared_ptr<SpriteAtlas> Parse(TextureCache& textures, std::string_view json,
                                              const std::string& directory, const std::string& fallbackName);
};

}  // namespace corvalla::platform::render
