/*
 * Loads images through SDL_image into renderer textures and remembers them by path through weak
 * pointers, so the cache alone never keeps loaded art in memory.
 */
#include "platform/render/TextureCache.h"

#include <SDL_image.h>

#include <array>

#include "platform/core/Errors.h"
#include "platform/render/RenderLog.h"

namespace corvalla::platform::render {

TextureCache::TextureCache(std::shared_ptr<Renderer> renderer) : renderer_(std::move(renderer)) {
    if (renderer_ == nullptr) {
        throw core::ArgumentNullError("renderer");
    }
}

std::shared_ptr<Texture> TextureCache::TryLoad(const std::string& path) {
    auto found = cache_.find(path);
    if (found != cache_.end()) {
        // The lock fails once the last holder has let go; the file is then read again and the new
        // texture replaces the dead entry.
        if (auto texture = found->second.lock()) {
            return texture;
        }
    }
    SDL_Surface* surface = IMG_Load(path.c_str());
    if (surface == nullptr) {
        RenderLog::Error("TextureCache: cannot load " + path + ": " + IMG_GetError());
        return nullptr;
    }
    auto texture = renderer_->CreateTexture(surface, path);
    SDL_FreeSurface(surface);
    // Failures are not remembered, so the next call for this path tries the file again.
    if (texture != nullptr) {
        cache_[path] = texture;
    }
    return texture;
}

std::shared_ptr<Texture> TextureCache::Load(const std::string& path) {
    auto texture = TryLoad(path);
    return texture != nullptr ? texture : MissingTexture();
}

std::shared_ptr<Texture> TextureCache::MissingTexture() {
    // Made on first use and then held strongly, which keeps the address that IsMissingTexture
    // compares against stable.
    if (missing_ == nullptr) {
        std::array<Rgba8, 4> magenta;
        magenta.fill(Rgba8{255, 0, 255, 255});
        missing_ = renderer_->CreateTexture(2, 2, magenta, "missing texture");
    }
    return missing_;
}

}  // namespace corvalla::platform::render
