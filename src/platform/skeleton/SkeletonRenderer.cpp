/*
 * Turns one posed skeleton into meshes for the world's draw list. AddDraws folds the component's
 * tint, alpha, flash and sorting into a DrawListTarget that lives for that single call, and the
 * skeleton instance hands its triangles to that target. A batch whose region is in the atlas goes
 * to the list at once, while its flash silhouette waits in the target, so AddFlashes has to run
 * after the instance has drawn.
 */
#include "platform/skeleton/SkeletonRenderer.h"

#include <algorithm>
#include <vector>

#include "platform/core/Errors.h"
#include "platform/engine/SceneObject.h"
#include "platform/render/MeshDraw.h"

namespace corvalla::platform::skeleton {
namespace {

// Turns each slot's triangles into a mesh of the draw list, all with the skeleton's sort key;
// the first mesh carries the skeleton's label. With a flash, the silhouettes of the slots follow
// them all, so the flash lies over the whole person.
class DrawListTarget final : public ISkeletonDrawTarget {
public:
    DrawListTarget(render::DrawList& drawList, const render::SpriteAtlas& atlas, render::SortKey key,
                   core::Color tint, render::DrawLabel label, core::Color flash)
        : drawList_(drawList), atlas_(atlas), key_(key), tint_(tint), label_(label), flash_(flash) {}

    void AddFlashes() {
        for (render::MeshDraw& mesh : flashes_) {
            drawList_.AddMesh(std::move(mesh));
        }
        flashes_.clear();
    }

    void DrawTriangles(std::string_view region, std::span<const SkeletonVertex> vertices,
                       std::span<const int> indices) override {
        const render::Sprite* sprite = atlas_.Find(region);
        // A skipped region does not use up the label, which stays free for the next batch that has
        // a sprite.
        if (sprite == nullptr) {
            return;
        }
        render::MeshDraw mesh;
        mesh.texture = sprite->texture;
        mesh.key = key_;
        mesh.vertices.reserve(vertices.size());
        const render::UvRect& uv = sprite->uv;
        for (const SkeletonVertex& vertex : vertices) {
            core::Color color{vertex.color.r * tint_.r, vertex.color.g * tint_.g, vertex.color.b * tint_.b,
                              vertex.color.a * tint_.a};
            // The uv is relative to the region and is mapped into the sprite's part of the
            // texture: with u0 0.25 and u1 0.5, an x of 0.5 gives 0.375.
            mesh.vertices.push_back({vertex.position,
                                     {uv.u0 + vertex.uv.x * (uv.u1 - uv.u0), uv.v0 + vertex.uv.y * (uv.v1 - uv.v0)},
                                     color});
        }
        // The indices stay valid unchanged because the vertices were appended one for one in the
        // same order.
        mesh.indices.assign(indices.begin(), indices.end());
        if (!labelled_) {
            mesh.label = label_;
            labelled_ = true;
        }
        if (flash_.a > 0.0f) {
            // Copied once the tint is in the vertices and before the mesh is moved into the list
            // below.
            render::MeshDraw silhouette = mesh;
            silhouette.silhouette = true;
            silhouette.label.reset();
            for (render::MeshVertex& vertex : silhouette.vertices) {
                // The vertex alpha scales the flash, so a faded skeleton flashes more faintly: 0.5
                // over 0.8 gives 0.4.
                vertex.color = {flash_.r, flash_.g, flash_.b, flash_.a * vertex.color.a};
            }
            flashes_.push_back(std::move(silhouette));
        }
        drawList_.AddMesh(std::move(mesh));
    }

private:
    // Held by reference, so the list and the atlas must outlive the target.
    render::DrawList& drawList_;
    const render::SpriteAtlas& atlas_;
    render::SortKey key_;
    core::Color tint_;
    render::DrawLabel label_;
    core::Color flash_;  // its alpha is the amount; 0: no flash
    bool labelled_ = false;
    std::vector<render::MeshDraw> flashes_;
};

}  // namespace

SkeletonRenderer::SkeletonRenderer(std::shared_ptr<SkeletonInstance> instance,
                                   std::shared_ptr<const render::SpriteAtlas> atlas, float scale)
    : instance_(core::RequireNotNull(std::move(instance), "instance")),
      atlas_(core::RequireNotNull(std::move(atlas), "atlas")),
      scale_(scale) {}

void SkeletonRenderer::SetFlash(core::Color color, float amount) {
    flashColor_ = color;
    // An amount of 1.5 acts as 1. At 0 the flash alpha in AddDraws becomes 0 and no silhouettes
    // are made.
    flashAmount_ = std::clamp(amount, 0.0f, 1.0f);
}

void SkeletonRenderer::AddDraws(render::DrawList& drawList) const {
    if (!enabled_) {
        return;
    }
    auto object = GetSceneObject();
    if (object == nullptr || !object->ActiveInHierarchy()) {
        return;
    }
    core::Vector3 position = object->WorldPosition();
    core::Color tint = tint_;
    // Works on a copy, so the stored tint keeps its own alpha: 0.5 with an Alpha() of 0.5 draws at
    // 0.25.
    tint.a *= alpha_;
    render::SortKey key{sortingLayer_, order_, sortingY_.value_or(position.y)};
    core::Color flash = flashColor_;
    flash.a *= flashAmount_;
    render::DrawLabel label{instance_->SkinName(), {position.x, position.y}, tint.a, flashAmount_};
    DrawListTarget target(drawList, *atlas_, key, tint, label, flash);
    instance_->Draw(target, {position.x, position.y}, {scale_, scale_});
    target.AddFlashes();
}

}  // namespace corvalla::platform::skeleton
