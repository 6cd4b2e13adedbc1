/*
 * Keeps copies of sprites already scaled to their drawn size, keyed by texture, region, size and
 * flips. A copy is made only once a key is requested in two consecutive frames, so sizes that
 * change every frame cost no copies. Find returns null until then, and EndFrame must run once per
 * frame to advance the count and drop stale entries.
 */
#include "platform/render/ScaledSpriteCache.h"

#include <algorithm>
#include <functional>

namespace corvalla::platform::render {

size_t ScaledSpriteCache::KeyHash::operator()(const Key& key) const {
    size_t hash = std::hash<const void*>()(key.texture);
    for (int value : {key.region.x, key.region.y, key.region.width, key.region.height, key.width, key.height,
                      (key.flipX ? 1 : 0) | (key.flipY ? 2 : 0)}) {
        hash = hash * 1000003u ^ std::hash<int>()(value);
    }
    return hash;
}

const Texture* ScaledSpriteCache::Find(Renderer& renderer, const Sprite& sprite, int width, int height,
                                       bool flipX, bool flipY) {
    if (sprite.texture == nullptr || width < 1 || height < 1) {
        return nullptr;
    }
    const Key key{sprite.texture.get(), sprite.region, width, height, flipX, flipY};
    auto [it, added] = entries_.try_emplace(key);
    Entry& entry = it->second;
    // The key holds a raw address, which a new texture may reuse after the old one dies; the
    // expired source exposes that and restarts the entry.
    if (added || entry.source.expired()) {
        entry = Entry{sprite.texture, nullptr, false, frame_};
        return nullptr;
    }
    // Made once: a copy the renderer could not make is not asked for again.
    if (!entry.made && entry.lastUsed == frame_ - 1) {
        // First requested in frame 5, a key gets its copy in frame 6; if next requested in frame
        // 7, it waits until frame 8.
        entry.made = true;
        entry.copy = renderer.CreateScaledCopy(*sprite.texture, sprite.region, width, height, flipX, flipY);
    }
    entry.lastUsed = frame_;
    return entry.copy.get();
}

size_t ScaledSpriteCache::Count() const {
    return static_cast<size_t>(std::count_if(entries_.begin(), entries_.end(),
                                             [](const auto& item) { return item.second.copy != nullptr; }));
}

void ScaledSpriteCache::EndFrame() {
    std::erase_if(entries_, [this](const auto& item) {
        return item.second.lastUsed < frame_ - kKeepFrames || item.second.source.expired();
    });
    ++frame_;
}

}  // namespace corvalla::platform::render
