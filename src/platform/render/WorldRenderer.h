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
#include "platform/render/WorldDrawRecord.h"

namespace corvalla::platform::render {

// Draws the world of the scenes it is given through a camera: every frame the IWorldDrawable
// components of their active objects add their draws to one draw list, which is sorted by
// sorting layer, order, then y and submitted. The UI's passes draw after it, on top.
//
// When recording is on, LastFrame() lists the frame's draws in the order they were drawn (see
// DrawList::Submit): sprites by their sprite's name, a skeleton as one record under its skin's
// name at its object's position. Off, the frame costs nothing extra.
class WorldRenderer {
public:
    void AddScene(std::shared_ptr<const engine::Scene> scene);
    void RemoveScene(const engine::Scene& scene);

    void Draw(Renderer& renderer, const Camera& camera);

    void SetRecording(bool recording);
    // See DrawList::SetPrescaling; on by default.
    void SetPrescaling(bool prescaling) { drawList_.SetPrescaling(prescaling); }
    bool IsRecording() const { return recording_; }
    const std::vector<WorldDrawRecord>& LastFrame() const { return lastFrame_; }

private:
    std::vector<std::weak_ptr<const engine::Scene>> scenes_;
    DrawList drawList_;
    bool recording_ = false;
    std::vector<WorldDrawRecord> lastFrame_;
};

}  // namespace corvalla::platform::render
