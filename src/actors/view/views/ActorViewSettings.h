#pragma once

#include <string>

#include "platform/core/Vector.h"

namespace corvalla::actors::view::views {

// How an actor view is laid out and drawn: the group's spacing, the bubbles and the art's names.
struct ActorViewSettings {
    // Persons made per view: the largest group.
    int entityCount = 4;
    // Distance between persons along the walk.
    float entityOffset = 0.42f;
    // Sideways offset of the persons of a group of three or more.
    platform::core::Vector3 entityOffsetSide{0.3f, 0.12f, 0.0f};
    // The bubbles' place above the group.
    platform::core::Vector2 overheadBubblesOffset{0.0f, 1.25f};
    float reactionAppearTimeSeconds = 0.25f;
    platform::core::Vector3 reactionTargetScale{1.0f, 1.0f, 1.0f};

    // Units per skeleton unit.
    float skeletonScale = 0.6f;
    int sortingLayer = 0;
    // The persons' order while no seat or sorting zone sets one (the furniture's).
    int sortingOrder = 10;
    // The UI art's bubbles at this size in the world (a person stands about one unit tall).
    float bubbleScale = 0.45f;
    // The bubbles draw above everything in the world.
    int bubbleSortingOrder = 60;

    // Sprites of the UI atlas.
    std::string uiAtlas = "Ui";
    std::string reactionBubbleSprite = "bubble/reaction";
    std::string progressFrameSprite = "bubble/progressFrame";
    std::string progressFillSprite = "bubble/progressFill";
};

}  // namespace corvalla::actors::view::views
