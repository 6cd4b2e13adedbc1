/*
 * Collects the draws of the registered scenes into one reused list and submits it to the renderer
 * once per Draw. Scenes are held weakly, so registering one does not keep it alive.
 */
#include "platform/render/WorldRenderer.h"

#include <algorithm>

#include "platform/core/Errors.h"
#include "platform/engine/SceneObject.h"
#include "platform/render/IWorldDrawable.h"

namespace corvalla::platform::render {

void WorldRenderer::AddScene(std::shared_ptr<const engine::Scene> scene) {
    if (scene == nullptr) {
        throw core::ArgumentNullError("scene");
    }
    scenes_.push_back(std::move(scene));
}

void WorldRenderer::RemoveScene(const engine::Scene& scene) {
    std::erase_if(scenes_, [&scene](const std::weak_ptr<const engine::Scene>& entry) {
        // Entries whose scene is already gone are dropped in the same pass.
        auto held = entry.lock();
        return held == nullptr || held.get() == &scene;
    });
}

void WorldRenderer::Draw(Renderer& renderer, const Camera& camera) {
    drawList_.Clear();
    // Must run before the loop, which uses the locked scene without a null check.
    std::erase_if(scenes_, [](const std::weak_ptr<const engine::Scene>& entry) { return entry.expired(); });
    for (const auto& entry : scenes_) {
        auto scene = entry.lock();
        for (const auto& root : scene->RootObjects()) {
            for (const auto& drawable : root->GetComponentsInChildren<IWorldDrawable>()) {
                drawable->AddDraws(drawList_);
            }
        }
    }
    // Submitted after the last scene, so the list holds the whole frame at once.
    drawList_.Submit(renderer, camera, recording_ ? &lastFrame_ : nullptr);
}

void WorldRenderer::SetRecording(bool recording) {
    recording_ = recording;
    // Without this, the last recorded frame would linger after recording stops.
    if (!recording) {
        lastFrame_.clear();
    }
}

}  // namespace corvalla::platform::render
