/*
 * Builds a table of named sprites that share one texture. The constructor copies the definitions
 * into sprites_ in authored order, while index_ maps each name to its position there; Find goes
 * through the index and Get builds on Find. Nothing here changes sprites_ after construction, so a
 * sprite handed out stays valid as long as its atlas does.
 */
#include "platform/render/SpriteAtlas.h"

#include "platform/core/Errors.h"
#include "platform/render/RenderLog.h"

namespace corvalla::platform::render {

namespace {

// Divides pixels by the texture's size: x 32, width 16 in a texture 128 wide gives u from 0.25 to
// 0.375. The minimum of 1 avoids dividing by zero.
UvRect UvOf(const PixelRect& rect, const Texture& texture) {
    float width = static_cast<float>(std::max(texture.Width(), 1));
    float height = static_cast<float>(std::max(texture.Height(), 1));
    return {static_cast<float>(rect.x) / width, static_cast<float>(rect.y) / height,
            static_cast<float>(rect.x + rect.width) / width,
            static_cast<float>(rect.y + rect.height) / height};
}

}  // namespace

SpriteAtlas::SpriteAtlas(std::string name, std::shared_ptr<Texture> texture,
                         const std::vector<SpriteDefinition>& sprites, bool regionsFitTexture)
    : name_(std::move(name)), texture_(std::move(texture)) {
    if (texture_ == nullptr) {
        throw core::ArgumentNullError("texture");
    }
    sprites_.reserve(sprites.size());
    for (const SpriteDefinition& definition : sprites) {
        if (index_.contains(definition.name)) {
            RenderLog::Warning("SpriteAtlas " + name_ + ": sprite \"" + definition.name +
                               "\" is defined twice, the first one is kept");
            continue;
        }
        Sprite sprite;
        sprite.name = definition.name;
        sprite.texture = texture_;
        sprite.region = definition.rect;
        sprite.uv = regionsFitTexture ? UvOf(definition.rect, *texture_) : UvRect{};
        sprite.pivot = definition.pivot;
        sprite.pixelsPerUnit = definition.pixelsPerUnit;
        sprite.border = definition.border;
        // The count before push_back is the new sprite's position, and the name must be copied
        // into the index before the sprite is moved away.
        index_.emplace(sprite.name, sprites_.size());
        sprites_.push_back(std::move(sprite));
    }
}

const Sprite* SpriteAtlas::Find(std::string_view spriteName) const {
    // The map is keyed by std::string with the default hash, so the view is copied for the lookup.
    auto found = index_.find(std::string(spriteName));
    return found == index_.end() ? nullptr : &sprites_[found->second];
}

const Sprite& SpriteAtlas::Get(std::string_view spriteName) const {
    if (const Sprite* sprite = Find(spriteName)) {
        return *sprite;
    }
    throw core::ArgumentError("Sprite \"" + std::string(spriteName) + "\" not found in atlas \"" + name_ +
                              "\" (" + std::to_string(sprites_.size()) + " sprites)");
}

std::vector<std::string> SpriteAtlas::Names() const {
    std::vector<std::string> names;
    names.reserve(sprites_.size());
    for (const Sprite& sprite : sprites_) {
        names.push_back(sprite.name);
    }
    return names;
}

}  // namespace corvalla::platform::render
