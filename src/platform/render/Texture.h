#pragma once

#include <memory>
#include <string>

struct SDL_Texture;

namespace corvalla::platform::render {

// A GPU (or software) texture owned by one Renderer. The texture knows whether its renderer is
// still alive: SDL frees every texture with its renderer, so a Texture that outlives the
// Renderer becomes an empty handle instead of freeing twice.
class Texture {
public:
    friend class Renderer;  // makes and keeps the silhouette
    Texture(SDL_Texture* texture, int width, int height, std::weak_ptr<const void> owner, std::string label);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    // Null once the owning renderer is gone.
    SDL_Texture* Native() const;
    int Width() const { return width_; }
    int Height() const { return height_; }
    // Where the texture came from (file path or a name), for log lines.
    const std::string& Label() const { return label_; }

private:
    SDL_Texture* texture_;
    int width_;
    int height_;
    std::weak_ptr<const void> owner_;
    std::string label_;
    // The white silhouette of the art, made on first use (Renderer::Silhouette).
    mutable std::shared_ptr<Texture> silhouette_;
    mutable bool silhouetteMade_ = false;
};

}  // namespace corvalla::platform::render
