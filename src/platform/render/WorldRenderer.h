#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Vector.h"
#include "platform/engine/Scene.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawList.h"
#include "platform/render/Renderer.h"
#include "platform/render/SortKey.h"

namespace corvalla::platform::render {

// One draw of a frame as the world renderer made it, for tests and tools: what was drawn (the
// sprite's name, or the region or label a drawable reported), where (world units), its sort key
// and its alpha.
struct WorldDrawRecord {
    std::string name;
    core::Vector2 position;
    SortKey key;
    float alpha = 1.0f;
};

// Draws the world of the scenes it is given through a camera: every frame the IWorldDrawable
// components of their active objects add their draws to one draw list, which is sorted by
// sorting layer, order, then y and submitted. The UI's passes draw after it, on top.
//
// When recording is on, LastFrame() lists the frame's draws in the order they were drawn.
class WorldRenderer {
public:
    void AddScene(std::shared_ptr<const engine::Scene> scene);
    void RemoveScene(const engine::Scene& scene);

    void Draw(Renderer& renderer, const Camera& camera);

    void SetRecording(bool recording);
    bool IsRecording() const { return recording_; }
    const std::vector<WorldDrawRecord>& LastFrame() const { return lastFrame_; }

private:
    std::vector<std::weak_ptr<const engine::Scene>> scenes_;
    DrawList drawList_;
    bool recording_ = false;
    std::vector<WorldDrawRecord> lastFrame_;
};

}  // namespace corvalla::platform::render
