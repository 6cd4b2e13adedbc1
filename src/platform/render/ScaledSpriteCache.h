#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "platform/render/PixelRect.h"
#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"

namespace corvalla::platform::render {

// Sprites' art scaled (and flipped) once to the size they are drawn at, for renderers that
// scale in software: SDL's software renderer would otherwise filter every scaled sprite's pixels
// anew every frame, while a copy of the drawn size is a plain blit.
//
// A size is cached once it was asked for in two frames running, so while the camera zooms
// (every frame a new size) nothing is made, and the sprites are scaled as they are drawn; when the
// zoom settles, the next frame makes the copies. A copy unused for a while is dropped.
class ScaledSpriteCache {
public:
    // Frames a copy is kept without being drawn.
    static constexpr std::int64_t kKeepFrames = 30;

    // The sprite's art at exactly width x height pixels, flipped as asked; null while the size is
    // new, or where the renderer cannot make the copy.
    const Texture* Find(Renderer& renderer, const Sprite& sprite, int width, int height, bool flipX,
                        bool flipY);
    // Ends a frame: drops what went unused too long.
    void EndFrame();

    // How many copies are held.
    size_t Count() const;

private:
    struct Key {
        const Texture* texture;
        PixelRect region;
        int width;
        int height;
        bool flipX;
        bool flipY;
        bool operator==(const Key& other) const {
            return texture == other.texture && region.x == other.region.x && region.y == other.region.y &&
                   region.width == other.region.width && region.height == other.region.height &&
                   width == other.width && height == other.height && flipX == other.flipX &&
                   flipY == other.flipY;
        }
    };
    struct KeyHash {
        size_t operator()(const Key& key) const;
    };
    struct Entry {
        std::weak_ptr<Texture> source;  // a texture at the same address later is another texture
        std::shared_ptr<Texture> copy;  // null until made
        bool made = false;
        std::int64_t lastUsed = 0;
    };

    std::unordered_map<Key, Entry, KeyHash> entries_;
    std::int64_t frame_ = 0;
};

}  // namespace corvalla::platform::render
