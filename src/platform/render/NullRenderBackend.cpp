/*
 * Makes the textures of a backend that draws nothing: the three creation methods pass on just a
 * size and a label, and the result has a null native handle and an empty owner reference.
 */
#include "platform/render/NullRenderBackend.h"

#include <SDL.h>

namespace corvalla::platform::render {

std::shared_ptr<Texture> NullRenderBackend::MakeTexture(int width, int height, std::string label) {
    return std::make_shared<Texture>(nullptr, width, height, std::weak_ptr<const void>(), std::move(label));
}

// Reads the size straight from the surface, which therefore must not be null.
std::shared_ptr<Texture> NullRenderBackend::CreateTexture(SDL_Surface* surface, std::string label) {
    return MakeTexture(surface->w, surface->h, std::move(label));
}

std::shared_ptr<Texture> NullRenderBackend::CreateTexture(int width, int height, std::span<const Rgba8>,
                                                          std::string label) {
    return MakeTexture(width, height, std::move(label));
}

std::shared_ptr<Texture> NullRenderBackend::CreateBlankTexture(int width, int height, std::string label) {
    return MakeTexture(width, height, std::move(label));
}

}  // namespace corvalla::platform::render
