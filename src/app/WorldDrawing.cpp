/*
 * Builds the camera, renderer and atlas registry that put the world on screen, and draws a frame
 * with them. Load reads the layout, lets Empty create the three objects around a camera from
 * Frame, then fills the registry from the art folders. Draw runs once per frame and needs the
 * camera and renderer that Empty or Load has set.
 */
#include "app/WorldDrawing.h"

#include <algorithm>
#include <string>
#include <system_error>
#include <vector>

#include "actors/layout/WorldLayoutLoader.h"
#include "platform/render/SpriteAtlasLoader.h"

namespace corvalla::app {

namespace fs = std::filesystem;
namespace render = platform::render;

namespace {

// The atlases of one art folder, in name order so a run loads them alike every time.
std::vector<fs::path> AtlasFiles(const fs::path& folder) {
    std::vector<fs::path> files;
    std::error_code error;
    // The error_code overloads keep a missing or unreadable folder from throwing: the loop ends
    // and the files found so far are returned, possibly none.
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (it->is_regular_file(error) && name.ends_with(".atlas.json")) {
            files.push_back(it->path());
        }
    }
    // Directory iteration has no specified order, so the sort is what makes the load order
    // repeatable.
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace

WorldDrawing WorldDrawing::Load(render::TextureCache& textures, const fs::path& dataDirectory,
                                int targetWidth, int targetHeight,
                                std::shared_ptr<render::SpriteAtlasRegistry> atlases) {
    // Read before any atlas, so a layout that fails to load throws before the registry is touched.
    const auto layout = actors::layout::WorldLayoutLoader::LoadFile(dataDirectory / "world" / "layout.json");
    WorldDrawing world = Empty(layout.size, targetWidth, targetHeight);
    // Replaces the registry Empty has just made, so the atlases below land in the caller's own
    // one.
    if (atlases) {
        world.atlases = std::move(atlases);
    }
    for (const char* folder : {"world", "people"}) {
        for (const fs::path& file : AtlasFiles(dataDirectory / "art" / folder)) {
            world.atlases->Add(render::SpriteAtlasLoader::Load(textures, file.string()));
        }
    }
    return world;
}

WorldDrawing WorldDrawing::Empty(platform::core::Vector2 layoutSize, int targetWidth, int targetHeight) {
    WorldDrawing world;
    world.camera = std::make_shared<render::Camera>(Frame(layoutSize, targetWidth, targetHeight));
    world.renderer = std::make_shared<render::WorldRenderer>();
    world.atlases = std::make_shared<render::SpriteAtlasRegistry>();
    return world;
}

render::Camera WorldDrawing::Frame(platform::core::Vector2 layoutSize, int targetWidth, int targetHeight) {
    // A target with a zero side counts as one pixel, which keeps the aspect division below
    // defined.
    const int width = std::max(targetWidth, 1);
    const int height = std::max(targetHeight, 1);
    const float aspect = static_cast<float>(width) / static_cast<float>(height);
    // Half the height, or half the width over the aspect where the layout is the wider of the two.
    const float size = std::max({layoutSize.y / 2.0f, layoutSize.x / 2.0f / aspect, 0.5f});
    // Size is half the visible height. A 20 by 10 layout in a 1600 by 800 target has aspect 2 and
    // gets max(5, 5, 0.5) = 5; in an 800 by 800 target it gets max(5, 10, 0.5) = 10, so the full
    // width still fits.
    return render::Camera(render::PixelRect{0, 0, width, height}, size,
                          {layoutSize.x / 2.0f, layoutSize.y / 2.0f});
}

void WorldDrawing::Draw(render::Renderer& target) const {
    const render::PixelRect viewport{0, 0, target.Width(), target.Height()};
    // Only the viewport is updated on a resize; Frame is not run again, so the size and centre are
    // not recomputed here.
    if (camera->Viewport().width != viewport.width || camera->Viewport().height != viewport.height) {
        camera->SetViewport(viewport);
    }
    renderer->Draw(target, *camera);
}

}  // namespace corvalla::app
