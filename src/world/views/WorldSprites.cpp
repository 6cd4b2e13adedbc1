/*
 * Looks a sprite name up in four atlases in a fixed order and gives the first match, or null
 * without a registry or match.
 */
#include "world/views/WorldSprites.h"

namespace corvalla::world::views {

const platform::render::Sprite* WorldSprites::Find(const std::string& spriteName) const {
    if (!atlases_) {
        return nullptr;
    }
    for (const char* atlas : {"Rooms", "Furniture", "Street", "Night"}) {
        if (const auto* sprite = atlases_->FindSprite(atlas, spriteName)) {
            return sprite;
        }
    }
    return nullptr;
}

}  // namespace corvalla::world::views
