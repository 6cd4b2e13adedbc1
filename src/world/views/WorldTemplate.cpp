/*
 * Creates the scene objects of the world under the root and hands those that are needed later to a
 * WorldView and a night lights view. The door and the lane ends come first because the WorldView
 * takes them in its constructor; area anchors and table spots are registered on it afterwards.
 * Positions of the art and lights come from the dressing, those of the door, lanes, areas and
 * tables from the layout.
 */
#include "world/views/WorldTemplate.h"

#include "world/AreaType.h"
#include "world/dining_room/TableType.h"

namespace corvalla::world::views {

std::shared_ptr<platform::render::SpriteRenderer> WorldTemplate::AddPiece(
    platform::engine::SceneObject& parent, const Dressing::Piece& piece, const WorldSprites& sprites) {
    auto object = parent.CreateChild(piece.sprite);
    object->SetWorldPosition(piece.at);
    // Find gives null for an unknown name, and the object and its renderer are created all the
    // same, so callers need no special case.
    auto renderer = object->AddComponent<platform::render::SpriteRenderer>(sprites.Find(piece.sprite));
    renderer->SetSortingLayer(piece.layer);
    renderer->SetOrder(piece.order);
    renderer->SetSortingY(piece.sortY);
    renderer->SetFlipX(piece.flipX);
    return renderer;
}

WorldTemplate WorldTemplate::Build(platform::engine::SceneObject& root, const Dressing& dressing,
                                   const actors::layout::WorldLayout& layout,
                                   std::shared_ptr<WorldSprites> sprites) {
    auto art = root.CreateChild("Art");
    std::shared_ptr<platform::render::SpriteRenderer> door;
    const auto* doorPiece = dressing.Door();
    for (const auto& piece : dressing.staticPieces) {
        auto renderer = AddPiece(*art, piece, *sprites);
        // Compared by address, since Door() points into this same vector. A second piece with a
        // door sprite stays ordinary art, and looping over copies would break the match.
        if (&piece == doorPiece) {
            renderer->GetSceneObject()->SetName("Entrance door");
            // Replaces the position AddPiece took from the dressing, so the door stands where the
            // layout has the entrance.
            renderer->GetSceneObject()->SetWorldPosition(layout.entranceDoor);
            door = renderer;
        }
    }
    // The renderer starts without a sprite and can get one later through
    // WorldView::SetDoorEntranceSprite. Layer 1 and order 10 equal the defaults of a Piece.
    if (!door) {  // a dressing without a door still has the layout's
        auto object = art->CreateChild("Entrance door");
        object->SetWorldPosition(layout.entranceDoor);
        door = object->AddComponent<platform::render::SpriteRenderer>();
        door->SetSortingLayer(1);
        door->SetOrder(10);
    }

    auto lane = [&root](const char* name, platform::core::Vector3 at) {
        auto object = root.CreateChild(name);
        object->SetWorldPosition(at);
        return object;
    };
    // The lanes are created as arguments of one call, so C++ does not fix the order in which these
    // four children appear under the root.
    auto view = root.AddComponent<WorldView>(
        sprites, door, lane("Left street start", layout.leftStreet.start),
        lane("Left street end", layout.leftStreet.end), lane("Right street start", layout.rightStreet.start),
        lane("Right street end", layout.rightStreet.end));
    auto anchors = root.CreateChild("Areas");
    for (const auto& area : layout.areas) {
        auto anchor = anchors->CreateChild(area.name);
        anchor->SetWorldPosition(area.position);
        view->AddAreaLocationParent(static_cast<world::AreaType>(area.areaType), anchor);
    }
    auto tables = root.CreateChild("Tables");
    // The order of the layout's tables is the order in which WorldView hands out the spots of each
    // type.
    for (const auto& spot : layout.tables) {
        auto object = tables->CreateChild(spot.typeName + " table spot");
        object->SetWorldPosition(spot.position);
        view->AddTableParent(static_cast<dining_room::TableType>(spot.tableType), object);
    }

    auto lightsObject = root.CreateChild("Night lights");
    auto lights = lightsObject->AddComponent<night::views::NightLightVisualsView>();
    for (const auto& light : dressing.nightLights) {
        auto object = lightsObject->CreateChild(light.sprite);
        object->SetWorldPosition(light.at);
        auto renderer = object->AddComponent<platform::render::SpriteRenderer>(sprites->Find(light.sprite));
        renderer->SetSortingLayer(kNightLayer);
        renderer->SetScale(light.scale);
        renderer->SetBlend(light.additive ? platform::render::BlendMode::Additive
                                          : platform::render::BlendMode::Alpha);
        lights->AddLight(renderer);
    }
    return {view, lights};
}

}  // namespace corvalla::world::views
