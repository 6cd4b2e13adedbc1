/*
 * Guards an SDL texture handle with a weak pointer to its owner, which both the destructor and
 * Native check before they use the handle.
 */
#include "platform/render/Texture.h"

#include <SDL.h>

namespace corvalla::platform::render {

Texture::Texture(SDL_Texture* texture, int width, int height, std::weak_ptr<const void> owner,
                 std::string label)
    : texture_(texture), width_(width), height_(height), owner_(std::move(owner)), label_(std::move(label)) {}

Texture::~Texture() {
    if (texture_ != nullptr && !owner_.expired()) {
        SDL_DestroyTexture(texture_);
    }
}

SDL_Texture* Texture::Native() const {
    return owner_.expired() ? nullptr : texture_;
}

}  // namespace corvalla::platform::render
