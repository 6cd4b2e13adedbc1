/*
 * Builds the scene objects of rooms and tables from the dressing's sprite descriptions. Both
 * create methods follow one path: a root under parent_, an UpgradeableRoomView on it, a hidden
 * panel button, then a Locked and an Unlocked child for the view to switch between. AddComponent
 * makes a component's sprite object and registers it with the view. Room pieces are shifted by the
 * area's anchor, while table pieces are already relative to the table and get a last adjustment
 * once it is placed.
 */
#include "economy/components/views/AreaViewTemplates.h"

#include "foundation/extensions/EnumHelper.h"
#include "world/views/WorldTemplate.h"

namespace corvalla::economy::components::views {

using world::views::Dressing;

namespace {

// The area's open-panel button at the view's origin, hidden until its controller shows it.
void AddOpenPanelButton(platform::engine::SceneObject& root, UpgradeableRoomView& view) {
    auto button = root.CreateChild("Open panel");
    button->SetActive(false);
    view.SetOpenAreaManagementPanelView(
        button->AddComponent<world::area_management::views::OpenAreaManagementPanelView>());
}

platform::core::Vector3 Minus(platform::core::Vector3 a, platform::core::Vector3 b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}

}  // namespace

// The layout is only read here: area positions become anchors, and half the width becomes the
// aisle's x, so a width of 20 puts the aisle at 10.
AreaViewTemplates::AreaViewTemplates(std::shared_ptr<platform::engine::SceneObject> parent, Dressing dressing,
                                     const actors::layout::WorldLayout& layout,
                                     std::shared_ptr<world::views::WorldSprites> sprites,
                                     std::shared_ptr<platform::tween::TweenRunner> tweens,
                                     std::shared_ptr<const ComponentHighlightVisualConfig> highlight,
                                     MaxLevelLookup maxLevels)
    : parent_(std::move(parent)),
      dressing_(std::move(dressing)),
      sprites_(std::move(sprites)),
      tweens_(std::move(tweens)),
      highlight_(std::move(highlight)),
      maxLevels_(std::move(maxLevels)),
      aisleX_(layout.size.x / 2.0f) {
    for (const auto& area : layout.areas) {
        anchors_.emplace_back(static_cast<world::AreaType>(area.areaType), area.position);
    }
}

// The renderer gets its sorting here but no sprite; that comes when the new view's UpdateComponent
// runs.
void AreaViewTemplates::AddComponent(UpgradeableRoomView& view, platform::engine::SceneObject& parent,
                                     const Dressing::ComponentPieces& component, const Dressing::Piece& piece,
                                     platform::core::Vector3 localAt, int maxLevel) {
    auto object = parent.CreateChild(component.sprite);
    object->SetLocalPosition(localAt);
    auto renderer = object->AddComponent<platform::render::SpriteRenderer>();
    renderer->SetSortingLayer(piece.layer);
    renderer->SetOrder(piece.order);
    renderer->SetSortingY(piece.sortY);
    renderer->SetFlipX(piece.flipX);
    // The lookup holds its own pointer to the sprites, so the component view doesn't depend on
    // this factory staying alive.
    auto sprites = sprites_;
    // At least one level is asked for, so a maxLevel of 0 is treated as 1.
    auto looks = ComponentLevelLooks::FromLooks(component.sprite, component.looks, std::max(1, maxLevel));
    view.AddComponentView(component.component,
                          object->AddComponent<UpgradeableRoomComponentView>(
                              renderer, std::move(looks), highlight_, tweens_,
                              [sprites](const std::string& name) { return sprites->Find(name); }));
}

std::shared_ptr<world::rooms::IUpgradeableRoomView> AreaViewTemplates::CreateRoomView(
    world::AreaType areaType) {
    const auto areaName = foundation::extensions::EnumHelper<world::AreaType>::Name(areaType);
    // An area missing from the layout keeps a zero anchor, so its pieces stay at their dressing
    // positions; if an area is listed twice, the last entry wins.
    platform::core::Vector3 anchor{};
    for (const auto& [type, at] : anchors_) {
        if (type == areaType) {
            anchor = at;
        }
    }
    auto root = parent_->CreateChild(areaName + " room");
    auto view = root->AddComponent<UpgradeableRoomView>();
    AddOpenPanelButton(*root, *view);
    auto locked = root->CreateChild("Locked");
    for (const auto& look : dressing_.locked) {
        if (look.area == areaName) {
            Dressing::Piece piece{look.sprite, look.at, 1, 15, std::nullopt, false};
            auto renderer = world::views::WorldTemplate::AddPiece(*locked, piece, *sprites_);
            // The local position is the look's place minus the anchor: a look at x 7 in an area
            // anchored at x 5 gets 2, and lands on 7 again once the root stands at the anchor.
            renderer->GetSceneObject()->SetLocalPosition(Minus(look.at, anchor));
        }
    }
    auto unlocked = root->CreateChild("Unlocked");
    for (const auto& component : dressing_.components) {
        if (component.area != areaName) {
            continue;
        }
        // Small only fills the table type argument, which counts for Dining.
        const int maxLevel = maxLevels_(areaType, world::dining_room::TableType::Small, component.component);
        for (const auto& piece : component.pieces) {
            AddComponent(*view, *unlocked, component, piece, Minus(piece.at, anchor), maxLevel);
        }
    }
    view->AddLockedObject(locked);
    view->AddUnlockedObject(unlocked);
    return view;
}

std::shared_ptr<world::dining_room::ITableView> AreaViewTemplates::CreateTableView(
    world::dining_room::TableType tableType) {
    const auto typeName = foundation::extensions::EnumHelper<world::dining_room::TableType>::Name(tableType);
    auto root = parent_->CreateChild(typeName + " table");
    auto view = root->AddComponent<UpgradeableRoomView>();
    AddOpenPanelButton(*root, *view);
    auto locked = root->CreateChild("Locked");
    Dressing::Piece spot{"dining/tableSpotLocked" + typeName, {}, 1, 9, std::nullopt, false};
    world::views::WorldTemplate::AddPiece(*locked, spot, *sprites_)->GetSceneObject()->SetLocalPosition({});
    auto unlocked = root->CreateChild("Unlocked");
    // Pieces that mirror right of the aisle, and those that sort from the table's y.
    struct Placed {
        std::shared_ptr<platform::engine::SceneObject> object;
        platform::core::Vector3 offset;
        bool mirror;
        std::optional<float> sortFromTable;
    };
    auto placed = std::make_shared<std::vector<Placed>>();
    // A table type without dressing still gets its locked spot and its mess, but no component
    // items, so GetComponentItem throws for any id.
    const auto found = dressing_.tables.find(typeName);
    if (found != dressing_.tables.end()) {
        for (const auto& component : found->second) {
            const int maxLevel = maxLevels_(world::AreaType::Dining, tableType, component.component);
            for (const auto& piece : component.pieces) {
                AddComponent(*view, *unlocked, component, piece, piece.at, maxLevel);
                // The last child of unlocked is taken to be the object AddComponent has just made,
                // so nothing may be added to unlocked between the two calls.
                placed->push_back({unlocked->Children().back(), piece.at, component.mirrorRightOfAisle,
                                   component.sortFromTable});
            }
        }
    }
    // The mess guests leave, over the table top, in front of the tableware.
    const float messY = tableType == world::dining_room::TableType::Small ? 0.3f : 0.42f;
    Dressing::Piece messPiece{"dining/mess" + typeName, {0.0f, messY, 0.0f}, 1, 10, std::nullopt, false};
    // The mess hangs on the root rather than on Unlocked, so SetIsUnlocked doesn't switch it;
    // TableView is handed the object instead.
    auto messRenderer = world::views::WorldTemplate::AddPiece(*root, messPiece, *sprites_);
    auto dirty = messRenderer->GetSceneObject();
    dirty->SetName("Dirty");
    dirty->SetLocalPosition(messPiece.at);
    dirty->SetActive(false);
    placed->push_back({dirty, messPiece.at, false, -0.06f});
    const float aisleX = aisleX_;
    // The callback is stored in a view that sits on this root, so a strong pointer would let the
    // table keep itself alive.
    std::weak_ptr<platform::engine::SceneObject> weakRoot = root;
    view->SetOnPlaced([placed, aisleX, weakRoot] {
        auto table = weakRoot.lock();
        if (!table) {
            return;
        }
        const auto at = table->WorldPosition();
        // A table exactly on the aisle counts as left of it.
        const bool rightOfAisle = at.x > aisleX;
        for (const auto& piece : *placed) {
            auto renderer = piece.object->GetComponent<platform::render::SpriteRenderer>();
            // An offset of 0.5 becomes -0.5 and the picture turns with it. The flip is toggled,
            // not set to true, because the dressing may already draw the piece flipped.
            if (piece.mirror && rightOfAisle) {
                piece.object->SetLocalPosition({-piece.offset.x, piece.offset.y, piece.offset.z});
                renderer->SetFlipX(!renderer->FlipX());
            }
            // This sorting y depends on where the table ends up: the mess, at -0.06, sorts at 3.94
            // on a table at y 4. Pieces without a value keep the sorting AddComponent gave them.
            if (piece.sortFromTable) {
                renderer->SetSortingY(at.y + *piece.sortFromTable);
            }
        }
    });
    view->AddLockedObject(locked);
    view->AddUnlockedObject(unlocked);
    return root->AddComponent<world::dining_room::views::TableView>(view, dirty);
}

}  // namespace corvalla::economy::components::views
