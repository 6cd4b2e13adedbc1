#pragma once

#include <filesystem>
#include <memory>

#include "platform/core/Vector.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteAtlasRegistry.h"
#include "platform/render/TextureCache.h"
#include "platform/render/WorldRenderer.h"

namespace corvalla::app {

// How the world reaches the screen: one camera over the whole window, framed on the world's
// layout, the world renderer that draws the loaded game scene's objects through it, and the
// registry of the world's and the people's atlases that the views take their sprites from. The
// project context binds all three; the game camera moves the camera, the views fill the scene.
struct WorldDrawing {
    std::shared_ptr<platform::render::Camera> camera;
    std::shared_ptr<platform::render::WorldRenderer> renderer;
    std::shared_ptr<platform::render::SpriteAtlasRegistry> atlases;

    // Loads every atlas under art/world and art/people of the data directory into the registry
    // given (a new one when null) and frames the layout (world/layout.json) in a target of the
    // given size. Throws when the layout cannot be read; a broken atlas is logged and skipped.
    static WorldDrawing Load(platform::render::TextureCache& textures,
                             const std::filesystem::path& dataDirectory, int targetWidth, int targetHeight,
                             std::shared_ptr<platform::render::SpriteAtlasRegistry> atlases = nullptr);
    // An empty world (no atlases) framed on a layout of the given size, for games composed
    // without art.
    static WorldDrawing Empty(platform::core::Vector2 layoutSize, int targetWidth, int targetHeight);

    // The camera that shows the whole layout, centred, in a target of that size.
    static platform::render::Camera Frame(platform::core::Vector2 layoutSize, int targetWidth,
                                          int targetHeight);

    // One frame's world pass: the camera's viewport follows the target's size, then the world
    // renderer draws.
    void Draw(platform::render::Renderer& target) const;
};

}  // namespace corvalla::app
