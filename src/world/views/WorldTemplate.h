#pragma once

#include <memory>

#include "actors/layout/WorldLayout.h"
#include "platform/engine/SceneObject.h"
#include "world/night/views/NightLightVisualsView.h"
#include "world/views/Dressing.h"
#include "world/views/WorldSprites.h"
#include "world/views/WorldView.h"

namespace corvalla::world::views {

// Builds the restaurant's world under its root object from the layout and the art's dressing: the
// static art (rooms' floors and walls, shell, street furniture, office), the entrance door, an
// anchor at the centre of each area, a spot for each dining table, the street's lanes and the
// night lights.
struct WorldTemplate {
    std::shared_ptr<WorldView> worldView;
    std::shared_ptr<night::views::NightLightVisualsView> nightLights;

    // The layer the lights are drawn on, above everything of the world.
    static constexpr int kNightLayer = 5;

    static WorldTemplate Build(platform::engine::SceneObject& root, const Dressing& dressing,
                               const actors::layout::WorldLayout& layout,
                               std::shared_ptr<WorldSprites> sprites);

    // A child of parent at the world position with a sprite renderer set up as the piece says.
    static std::shared_ptr<platform::render::SpriteRenderer> AddPiece(platform::engine::SceneObject& parent,
                                                                      const Dressing::Piece& piece,
                                                                      const WorldSprites& sprites);
};

}  // namespace corvalla::world::views
