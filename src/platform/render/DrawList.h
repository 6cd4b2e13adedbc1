#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "platform/render/Camera.h"
#include "platform/render/MeshDraw.h"
#include "platform/render/RectF.h"
#include "platform/render/Renderer.h"
#include "platform/render/ScaledSpriteCache.h"
#include "platform/render/SpriteDraw.h"
#include "platform/render/Vertex.h"
#include "platform/render/WorldDrawRecord.h"

namespace corvalla::platform::render {

// The world draws of one frame, collected in any order and drawn sorted by SortKey (ties keep
// the order they were added in). Lights and flashes are sprites or rects with the Additive
// blend mode on a layer above the art; the day/night tint is an Overlay with Multiply.
//
// Consecutive sprites of one texture and blend mode are drawn in one batch.
class DrawList {
public:
    using CustomDraw = std::function<void(Renderer&, const Camera&)>;

    void AddSprite(const SpriteDraw& draw);
    void AddMesh(MeshDraw mesh);
    // A plain rectangle in world space (x, y = its bottom-left corner).
    void AddRect(const RectF& worldRect, core::Color color, BlendMode blend, SortKey key);
    // Covers the camera's whole viewport: day/night tint, full-screen flashes.
    void AddOverlay(core::Color color, BlendMode blend, SortKey key);
    // Anything else drawn in sort order (world-space labels, effects); the label names it in the
    // frame's record.
    void AddCustom(SortKey key, CustomDraw draw, std::optional<DrawLabel> label = std::nullopt);

    // On a renderer that scales in software, upright scaled sprites are drawn from copies of the
    // drawn size (ScaledSpriteCache) once the size has held for a frame. On by default.
    void SetPrescaling(bool prescaling) { prescaling_ = prescaling; }
    const ScaledSpriteCache& ScaledSprites() const { return scaled_; }

    // Keeps the allocated memory for the next frame.
    void Clear();
    size_t Count() const { return items_.size(); }

    // Draws everything, clipped to the camera's viewport. The list itself is left as it is.
    // With a record given, it is filled with the draws in the order they were made: every sprite
    // (by its sprite's name, culled or not), and the meshes and custom draws that carry a label.
    void Submit(Renderer& renderer, const Camera& camera, std::vector<WorldDrawRecord>* record = nullptr);

private:
    enum class Kind : int { Sprite = 0, Mesh = 1, Rect = 2, Overlay = 3, Custom = 4 };
    struct Item {
        SortKey key;
        std::uint32_t sequence;
        Kind kind;
        std::uint32_t index;
    };
    struct RectItem {
        RectF worldRect;
        core::Color color;
        BlendMode blend;
        bool coversViewport;
    };
    struct Batch {
        const Texture* texture = nullptr;
        BlendMode blend = BlendMode::Alpha;
        std::vector<Vertex> vertices;
        std::vector<int> indices;
    };

    void Push(SortKey key, Kind kind, size_t index);
    void Record(const Item& item, std::vector<WorldDrawRecord>& record) const;
    void DrawSprite(const SpriteDraw& draw, Renderer& renderer, const Camera& camera);
    void DrawMesh(const MeshDraw& mesh, Renderer& renderer, const Camera& camera);
    void DrawRect(const RectItem& rect, Renderer& renderer, const Camera& camera);
    void AddToBatch(const std::array<Vertex, 4>& quad);
    bool DrawPrescaled(const SpriteDraw& draw, const std::array<Vertex, 4>& quad, Renderer& renderer);
    void Flush(Renderer& renderer);

    std::vector<Item> items_;
    std::vector<SpriteDraw> sprites_;
    std::vector<MeshDraw> meshes_;
    std::vector<RectItem> rects_;
    std::vector<CustomDraw> customs_;
    std::vector<std::optional<DrawLabel>> customLabels_;
    Batch batch_;
    ScaledSpriteCache scaled_;
    bool prescaling_ = true;
    std::vector<Vertex> scratch_;
};

}  // namespace corvalla::platform::render
