#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"

namespace corvalla::platform::render {

// One sprite of an atlas as authored.
struct SpriteDefinition {
    std::string name;
    PixelRect rect;  // in the image, from its top-left
    core::Vector2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 100.0f;
    SpriteBorder border;
};

// An image with named sprite regions (see SpriteAtlasLoader for the file format).
class SpriteAtlas {
public:
    // Regions are taken as given; a later definition with an already used name is ignored.
    // A placeholder texture (regionsFitTexture false) keeps the regions' sizes but maps every
    // sprite onto the whole texture.
    SpriteAtlas(std::string name, std::shared_ptr<Texture> texture,
                const std::vector<SpriteDefinition>& sprites, bool regionsFitTexture = true);

    const std::string& Name() const { return name_; }
    const std::shared_ptr<Texture>& GetTexture() const { return texture_; }
    size_t Count() const { return sprites_.size(); }
    bool Contains(std::string_view spriteName) const { return Find(spriteName) != nullptr; }
    // Null when the atlas has no sprite of that name.
    const Sprite* Find(std::string_view spriteName) const;
    // Throws ArgumentError naming the sprite and the atlas when there is none.
    const Sprite& Get(std::string_view spriteName) const;
    // Sprite names in authored order.
    std::vector<std::string> Names() const;

private:
    std::string name_;
    std::shared_ptr<Texture> texture_;
    std::vector<Sprite> sprites_;
    std::unordered_map<std::string, size_t> index_;
};

}  // namespace corvalla::platform::render
