#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/render/SpriteAtlas.h"

namespace corvalla::platform::render {

// The loaded atlases by name, for lookups such as the rich text's inline sprite sheet.
class SpriteAtlasRegistry {
public:
    // Replaces an atlas of the same name.
    void Add(std::shared_ptr<const SpriteAtlas> atlas);
    std::shared_ptr<const SpriteAtlas> Find(std::string_view atlasName) const;
    // Null when the atlas or the sprite is missing.
    const Sprite* FindSprite(std::string_view atlasName, std::string_view spriteName) const;

private:
    std::map<std::string, std::shared_ptr<const SpriteAtlas>, std::less<>> atlases_;
};

}  // namespace corvalla::platform::render
