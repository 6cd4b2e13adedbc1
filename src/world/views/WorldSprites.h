#pragma once

#include <memory>
#include <string>

#include "platform/render/SpriteAtlasRegistry.h"

namespace corvalla::world::views {

// The sprites of the world's atlases (Rooms, Street, Furniture, Night) by their names, which are
// unique across them. Without a registry, or for a missing name, nothing is found (and nothing is
// drawn), so a run without the world's art still plays.
class WorldSprites {
public:
    explicit WorldSprites(std::shared_ptr<const platform::render::SpriteAtlasRegistry> atlases)
        : atlases_(std::move(atlases)) {}

    const platform::render::Sprite* Find(const std::string& spriteName) const;
    bool HasAtlases() const { return atlases_ != nullptr; }

private:
    std::shared_ptr<const platform::render::SpriteAtlasRegistry> atlases_;
};

}  // namespace corvalla::world::views
