/*
 * Turns the frame's world draws into renderer calls in sort order. The Add methods store a payload
 * in the vector for its kind and push a small item holding the key, the order of addition and an
 * index into that vector, so sorting moves only the items. Submit sorts them, clips to the
 * camera's viewport and walks them once. Sprites gather in one shared batch until the texture or
 * blend mode changes, or until another kind of draw needs the renderer; the batch is flushed first
 * then, or later draws would land under earlier sprites.
 */
#include "platform/render/DrawList.h"

#include <algorithm>
#include <cmath>

#include "platform/render/RenderLog.h"
#include "platform/render/Rgba8.h"
#include "platform/render/SpriteGeometry.h"

namespace corvalla::platform::render {

// Expects the payload to be stored already, since callers pass its vector's size minus one as the
// index. The sequence is the item count before this push, so it runs 0, 1, 2 in order of addition
// until Clear.
void DrawList::Push(SortKey key, Kind kind, size_t index) {
    items_.push_back(
        {key, static_cast<std::uint32_t>(items_.size()), kind, static_cast<std::uint32_t>(index)});
}

void DrawList::AddSprite(const SpriteDraw& draw) {
    sprites_.push_back(draw);
    Push(draw.Key(), Kind::Sprite, sprites_.size() - 1);
}

void DrawList::AddMesh(MeshDraw mesh) {
    // Copied out first, because the mesh is moved into storage before Push needs its key.
    SortKey key = mesh.key;
    meshes_.push_back(std::move(mesh));
    Push(key, Kind::Mesh, meshes_.size() - 1);
}

void DrawList::AddRect(const RectF& worldRect, core::Color color, BlendMode blend, SortKey key) {
    rects_.push_back({worldRect, color, blend, false});
    Push(key, Kind::Rect, rects_.size() - 1);
}

void DrawList::AddOverlay(core::Color color, BlendMode blend, SortKey key) {
    // The world rectangle stays empty: the last flag makes DrawRect take the camera's viewport
    // instead.
    rects_.push_back({{}, color, blend, true});
    Push(key, Kind::Overlay, rects_.size() - 1);
}

void DrawList::AddCustom(SortKey key, CustomDraw draw, std::optional<DrawLabel> label) {
    customs_.push_back(std::move(draw));
    // Pushed even when empty, so that one index finds both the callback and its label.
    customLabels_.push_back(label);
    Push(key, Kind::Custom, customs_.size() - 1);
}

// All payload vectors must be emptied together with the items, whose indices point into them. The
// scaled copies are left alone, as they serve later frames too.
void DrawList::Clear() {
    items_.clear();
    sprites_.clear();
    meshes_.clear();
    rects_.clear();
    customs_.clear();
    customLabels_.clear();
}

void DrawList::Submit(Renderer& renderer, const Camera& camera, std::vector<WorldDrawRecord>* record) {
    std::sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) {
        if (SortKey::DrawsBefore(a.key, b.key)) {
            return true;
        }
        if (SortKey::DrawsBefore(b.key, a.key)) {
            return false;
        }
        // std::sort is not stable, so equal keys need this tie-break to keep the order of
        // addition.
        return a.sequence < b.sequence;
    });
    // Recording walks the sorted items before anything is drawn, so a draw that is skipped later
    // does not change the record.
    if (record != nullptr) {
        record->clear();
        for (const Item& item : items_) {
            Record(item, *record);
        }
    }
    renderer.PushClipRect(camera.Viewport());
    for (const Item& item : items_) {
        switch (item.kind) {
            case Kind::Sprite:
                DrawSprite(sprites_[item.index], renderer, camera);
                break;
            case Kind::Mesh:
                Flush(renderer);
                DrawMesh(meshes_[item.index], renderer, camera);
                break;
            case Kind::Rect:
            case Kind::Overlay:
                Flush(renderer);
                DrawRect(rects_[item.index], renderer, camera);
                break;
            case Kind::Custom:
                Flush(renderer);
                customs_[item.index](renderer, camera);
                break;
        }
    }
    // The last run of sprites is still waiting in the batch here, and it must be drawn while the
    // clip is in force.
    Flush(renderer);
    renderer.PopClipRect();
    scaled_.EndFrame();
    // Restore the order of addition, so a second Submit of the same list draws the same.
    std::sort(items_.begin(), items_.end(),
              [](const Item& a, const Item& b) { return a.sequence < b.sequence; });
}

void DrawList::Record(const Item& item, std::vector<WorldDrawRecord>& record) const {
    auto add = [&](const DrawLabel& label) {
        record.push_back({std::string(label.name), label.position, item.key, label.alpha, label.flash});
    };
    switch (item.kind) {
        case Kind::Sprite: {
            const SpriteDraw& draw = sprites_[item.index];
            add({draw.sprite != nullptr ? std::string_view(draw.sprite->name) : std::string_view(),
                 draw.position, draw.tint.a, draw.flashAmount});
            break;
        }
        // Meshes and custom draws without a label leave no entry, and rects and overlays have none
        // to give, so record positions need not match item positions.
        case Kind::Mesh:
            if (const auto& label = meshes_[item.index].label) {
                add(*label);
            }
            break;
        case Kind::Custom:
            if (const auto& label = customLabels_[item.index]) {
                add(*label);
            }
            break;
        case Kind::Rect:
        case Kind::Overlay:
            break;
    }
}

// Tries three steps in turn: no quad means nothing to draw, a prescaled copy finishes the sprite
// at once, and otherwise the quad joins the batch. A flash adds the same quad a second time, with
// the silhouette as its texture.
void DrawList::DrawSprite(const SpriteDraw& draw, Renderer& renderer, const Camera& camera) {
    auto quad = SpriteGeometry::BuildQuad(draw, camera);
    if (!quad) {
        return;
    }
    if (prescaling_ && renderer.ScalesInSoftware() && DrawPrescaled(draw, *quad, renderer)) {
        return;
    }
    const Texture* texture = draw.sprite->texture.get();
    if (texture != batch_.texture || draw.blend != batch_.blend) {
        Flush(renderer);
        batch_.texture = texture;
        batch_.blend = draw.blend;
    }
    AddToBatch(*quad);
    if (draw.flashAmount <= 0.0f) {
        return;
    }
    const Texture* silhouette = renderer.Silhouette(*texture);
    if (silhouette == nullptr) {
        return;
    }
    // The art must reach the renderer before its silhouette, which is drawn over it. The batch
    // then stays on the silhouette, so a following sprite with ordinary art flushes it.
    Flush(renderer);
    batch_.texture = silhouette;
    batch_.blend = BlendMode::Alpha;
    core::Color flash = draw.flashColor;
    // The flash fades with the sprite: a flash colour of alpha 1, an amount of 0.5 and a tint
    // alpha of 0.5 give 0.25. Amounts above 1 count as 1.
    flash.a *= std::clamp(draw.flashAmount, 0.0f, 1.0f) * draw.tint.a;
    const Rgba8 color = Rgba8::FromColor(flash);
    for (Vertex& vertex : *quad) {
        vertex.color = color;
    }
    AddToBatch(*quad);
}

// Returns true only when the sprite has been drawn completely, flash included. On false nothing
// has been drawn or flushed, so the caller can still batch the quad.
bool DrawList::DrawPrescaled(const SpriteDraw& draw, const std::array<Vertex, 4>& quad, Renderer& renderer) {
    // Full turns count as upright: 360 and -720 both leave 0, while 90 goes to the batch.
    if (std::fmod(draw.rotation, 360.0f) != 0.0f) {
        return false;
    }
    float minX = quad[0].position.x, maxX = minX, minY = quad[0].position.y, maxY = minY;
    for (const Vertex& vertex : quad) {
        minX = std::min(minX, vertex.position.x);
        maxX = std::max(maxX, vertex.position.x);
        minY = std::min(minY, vertex.position.y);
        maxY = std::max(maxY, vertex.position.y);
    }
    const float left = std::round(minX);
    const float top = std::round(minY);
    // The edges are rounded, not the size, so sprites sharing an edge meet on the same pixel.
    // Edges at 10.4 and 20.6 become 10 and 21, a width of 11, although the unrounded width is
    // 10.2.
    const int width = static_cast<int>(std::round(maxX) - left);
    const int height = static_cast<int>(std::round(maxY) - top);
    const Sprite& sprite = *draw.sprite;
    if (width < 1 || height < 1 || (width == sprite.region.width && height == sprite.region.height)) {
        return false;  // nothing to see, or drawn at its own size: the batch draws it as it is
    }
    // A negative scale mirrors the sprite as the flag does, so the two together cancel out.
    const bool flipX = draw.flipX != (draw.scale.x < 0.0f);
    const bool flipY = draw.flipY != (draw.scale.y < 0.0f);
    const Texture* copy = scaled_.Find(renderer, sprite, width, height, flipX, flipY);
    if (copy == nullptr) {
        return false;
    }
    // Only now is it certain that the copy will be drawn. Flushing earlier would split the batch
    // for sprites that end up in it anyway.
    Flush(renderer);
    const RectF destination{left, top, static_cast<float>(width), static_cast<float>(height)};
    const PixelRect source{0, 0, width, height};
    renderer.DrawTexture(*copy, source, destination, draw.tint, draw.blend);
    if (draw.flashAmount > 0.0f) {
        if (const Texture* silhouette = renderer.Silhouette(*copy)) {
            core::Color flash = draw.flashColor;
            flash.a *= std::clamp(draw.flashAmount, 0.0f, 1.0f) * draw.tint.a;
            renderer.DrawTexture(*silhouette, source, destination, flash, BlendMode::Alpha);
        }
    }
    return true;
}

void DrawList::AddToBatch(const std::array<Vertex, 4>& quad) {
    int first = static_cast<int>(batch_.vertices.size());
    batch_.vertices.insert(batch_.vertices.end(), quad.begin(), quad.end());
    // The offsets count from the quad's own first vertex. With one quad already in the batch,
    // first is 4, so offset 2 becomes index 6.
    for (int offset : SpriteGeometry::QuadIndices(quad)) {
        batch_.indices.push_back(first + offset);
    }
}

void DrawList::Flush(Renderer& renderer) {
    if (!batch_.vertices.empty()) {
        renderer.DrawGeometry(batch_.texture, batch_.vertices, batch_.indices, batch_.blend);
    }
    batch_.vertices.clear();
    batch_.indices.clear();
    // Sprites with a texture then differ from the batch, so the next one sets both texture and
    // blend mode again. An empty batch makes no draw call, which lets callers flush freely.
    batch_.texture = nullptr;
}

// Checks the indices before converting any vertex, then builds the target-space vertices in a
// scratch vector whose memory is reused from mesh to mesh. An empty index list passes the check
// and means consecutive triples.
void DrawList::DrawMesh(const MeshDraw& mesh, Renderer& renderer, const Camera& camera) {
    const int count = static_cast<int>(mesh.vertices.size());
    bool indicesValid = std::all_of(mesh.indices.begin(), mesh.indices.end(),
                                    [count](int index) { return index >= 0 && index < count; });
    if (!indicesValid || mesh.indices.size() % 3 != 0) {
        RenderLog::Warning("DrawList: a mesh with indices out of range was skipped");
        return;
    }
    scratch_.clear();
    for (const MeshVertex& vertex : mesh.vertices) {
        core::Vector2 target = camera.WorldToTarget(vertex.position);
        // One vertex that is not finite drops the whole mesh, as its triangles could not be
        // placed.
        if (!std::isfinite(target.x) || !std::isfinite(target.y)) {
            return;
        }
        scratch_.push_back({target, Rgba8::FromColor(vertex.color), vertex.uv});
    }
    if (mesh.indices.empty() && scratch_.size() % 3 != 0) {
        // Leftover vertices cannot form a triangle: 7 are cut to 6.
        scratch_.resize(scratch_.size() - scratch_.size() % 3);
    }
    const Texture* texture = mesh.texture.get();
    if (mesh.silhouette) {
        texture = texture != nullptr ? renderer.Silhouette(*texture) : nullptr;
        if (texture == nullptr) {
            return;
        }
    }
    renderer.DrawGeometry(texture, scratch_, mesh.indices, mesh.blend);
}

void DrawList::DrawRect(const RectItem& rect, Renderer& renderer, const Camera& camera) {
    PixelRect viewport = camera.Viewport();
    RectF target{static_cast<float>(viewport.x), static_cast<float>(viewport.y),
                 static_cast<float>(viewport.width), static_cast<float>(viewport.height)};
    if (!rect.coversViewport) {
        // World y points up and target y down, so the target's top-left corner comes from the
        // world rectangle's upper edge, y + height. With 60 pixels per unit, a 1 x 2 rectangle
        // becomes 60 wide and 120 high, both positive.
        core::Vector2 topLeft =
            camera.WorldToTarget({rect.worldRect.x, rect.worldRect.y + rect.worldRect.height});
        core::Vector2 bottomRight =
            camera.WorldToTarget({rect.worldRect.x + rect.worldRect.width, rect.worldRect.y});
        target = {topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y};
    }
    renderer.FillRect(target, rect.color, rect.blend);
}

}  // namespace corvalla::platform::render
