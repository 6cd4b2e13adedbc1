#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"

namespace corvalla::platform::render {

// Loads image files (PNG, SVG, anything SDL_image reads) into textures, once per path while
// anyone still holds the texture. SVG art is rasterised at its own width and height.
class TextureCache {
public:
    explicit TextureCache(std::shared_ptr<Renderer> renderer);

    // Never null: a file that cannot be read is logged and drawn as the missing-texture
    // placeholder (a magenta square), so broken art shows up without stopping the game.
    std::shared_ptr<Texture> Load(const std::string& path);
    // Null (and a log line) when the file cannot be read.
    std::shared_ptr<Texture> TryLoad(const std::string& path);
    // 2 x 2 opaque magenta.
    std::shared_ptr<Texture> MissingTexture();
    bool IsMissingTexture(const Texture& texture) const { return &texture == missing_.get(); }

    Renderer& GetRenderer() const { return *renderer_; }

private:
    std::shared_ptr<Renderer> renderer_;
    std::unordered_map<std::string, std::weak_ptr<Texture>> cache_;
    std::shared_ptr<Texture> missing_;
};

}  // namespace corvalla::platform::render
