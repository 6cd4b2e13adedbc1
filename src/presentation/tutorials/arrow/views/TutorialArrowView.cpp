/*
 * Draws the two arrows and the dimming blocker. The canvas arrow is made of UI elements, the world
 * arrow of scene objects plus an undrawn canvas; both offer their hole as a UI element, so the
 * blocker treats them alike. A show call hides both arrows, switches one on, places and sizes it,
 * restarts its bounce and reapplies the stored blocker state, since the hole depends on which
 * arrow is on.
 */
#include "presentation/tutorials/arrow/views/TutorialArrowView.h"

#include "platform/core/Errors.h"
#include "platform/ui/RectTransform.h"

namespace corvalla::presentation::tutorials::arrow::views {

using platform::core::Vector2;
using platform::core::Vector3;
using platform::ui::RectTransform;

namespace {

constexpr const char* kArrowSprite = "arrow/pointer";
constexpr Vector2 kCanvasArrowSize{106.0f, 126.0f};

}  // namespace

// ---- Arrow

TutorialArrowView::Arrow::~Arrow() {
    // Still null when a derived constructor throws before it has built the sequence, as this
    // destructor runs then too.
    if (bounce_ != nullptr) {
        bounce_->Kill(false);
    }
}

void TutorialArrowView::Arrow::RestartBounce() {
    // HideArrows pauses both bounces, so a newly shown arrow is rewound and set running again.
    bounce_->Restart();
    bounce_->Play();
}

void TutorialArrowView::Arrow::PauseBounce() {
    bounce_->Pause();
}

// ---- CanvasArrow

TutorialArrowView::CanvasArrow::CanvasArrow(platform::ui::UiElement& home,
                                            const ui_kit::views::WidgetBuilder& widgets,
                                            platform::tween::TweenRunner& tweens)
    : Arrow(kCanvasMoveTargetY) {
    // Holds the home element, so ReturnHome can still reach it while the canvas hangs elsewhere.
    originalParent_ = home.shared_from_this();
    canvas_ = home.CreateChild<platform::ui::Canvas>("CanvasArrow");
    canvas_->SetTransform(RectTransform::Stretch());
    canvas_->SetSortOrder(kArrowSortOrder);
    arrowParent_ = canvas_->CreateChild<platform::ui::UiElement>("Arrow");
    // A zero-sized root: the hole and the graphic are laid out around this single point and move
    // with it.
    arrowParent_->SetTransform(RectTransform::At({0.0f, 0.0f}, {0.0f, 0.0f}));
    arrowParent_->SetPivot({0.5f, 0.5f});
    inputMask_ = arrowParent_->CreateChild<platform::ui::UiElement>("InputMask");
    // The size here lasts only until the first Size call, which both ways of showing the arrow
    // make.
    inputMask_->SetTransform(RectTransform::At({0.5f, 0.5f}, {100.0f, 100.0f}));
    // A level of its own between root and pointer: Size moves this anchor while the bounce moves
    // the pointer inside it, so neither overwrites the other.
    graphicAnchor_ = arrowParent_->CreateChild<platform::ui::UiElement>("Graphic");
    graphicAnchor_->SetTransform(RectTransform::At({0.5f, 0.5f}, {0.0f, 0.0f}));
    arrowTweenTarget_ = widgets.AddImage(*graphicAnchor_, "Pointer",
                                         RectTransform::At({0.5f, 0.0f}, kCanvasArrowSize), kArrowSprite);
    arrowParent_->SetActive(false);

    // The tween callbacks hold the image weakly, so the sequence doesn't keep it alive. Once it is
    // gone, the getters return 0 or 1 and the setters do nothing.
    std::weak_ptr<platform::ui::Image> weak = arrowTweenTarget_;
    tutorials::views::BounceTarget target{
        [weak] {
            auto image = weak.lock();
            return image != nullptr ? image->AnchoredPosition().y : 0.0f;
        },
        [weak](float y) {
            if (auto image = weak.lock(); image != nullptr && !image->IsDestroyed()) {
                image->SetAnchoredPosition({image->AnchoredPosition().x, y});
            }
        },
        [weak] {
            auto image = weak.lock();
            return image != nullptr ? image->LocalScale().x : 1.0f;
        },
        [weak](float x) {
            if (auto image = weak.lock(); image != nullptr && !image->IsDestroyed()) {
                // Only the x scale is animated; y is read back and kept.
                image->SetLocalScale({x, image->LocalScale().y});
            }
        }};
    // The end height is the pointer's starting y plus 40, measured under graphicAnchor_, so it
    // stays valid when Size later moves the anchor.
    bounce_ = tutorials::views::MakeBounceSequence(tweens, kBounce, target,
                                                   arrowTweenTarget_->AnchoredPosition().y + moveTargetY_);
}

// Hole and graphic share the arrow's centre, so the graphic is lifted by half the height: a hole
// of 200 by 80 puts it at y = 40.
void TutorialArrowView::CanvasArrow::Size(Vector2 size) {
    inputMask_->SetSizeDelta(size);
    // The pointer's tip rests on the hole's top edge.
    graphicAnchor_->SetAnchoredPosition({0.0f, size.y / 2.0f});
}

void TutorialArrowView::CanvasArrow::Position(Vector3 position) {
    // Without this, an arrow still hung under a control would be placed relative to that control.
    ReturnHome();
    // ReturnHome doesn't touch these anchors, so the centred ones set by ParentTo are put back to
    // the bottom-left corner that positions are measured from.
    arrowParent_->SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
    arrowParent_->SetAnchoredPosition({position.x, position.y});
}

void TutorialArrowView::CanvasArrow::ParentTo(const std::shared_ptr<platform::ui::UiElement>& parent) {
    // The same canvas moves over, hole and bounce included. Its parent now differs from
    // originalParent_, which is how IsHome notices.
    parent->AddChild(canvas_);
    // A zero-sized rectangle in the middle, with arrowParent_ centred in it, puts the arrow on the
    // element's centre whatever the element's size.
    RectTransform centred;
    centred.anchorMin = {0.5f, 0.5f};
    centred.anchorMax = {0.5f, 0.5f};
    centred.pivot = {0.5f, 0.5f};
    centred.sizeDelta = {0.0f, 0.0f};
    canvas_->SetTransform(centred);
    arrowParent_->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    arrowParent_->SetAnchoredPosition({0.0f, 0.0f});
    // Its own pass: drawn above the panel it now sits in.
    canvas_->SetOverrideSorting(true);
    // Comes after the move, so no earlier offset or scale of the canvas shifts or resizes the
    // hole.
    ResetCanvas();
}

void TutorialArrowView::CanvasArrow::ReturnHome() {
    // HideArrows calls this each time, so an arrow already at home returns at once; a destroyed
    // canvas isn't hung up again.
    if (canvas_->IsDestroyed() || IsHome()) {
        return;
    }
    originalParent_->AddChild(canvas_);
    canvas_->SetTransform(RectTransform::Stretch());
    canvas_->SetOverrideSorting(false);
}

void TutorialArrowView::CanvasArrow::ResetCanvas() {
    canvas_->SetAnchoredPosition({0.0f, 0.0f});
    canvas_->SetLocalScale({1.0f, 1.0f});
}

// ---- SpriteArrow

TutorialArrowView::SpriteArrow::SpriteArrow(platform::engine::SceneObject& parent, platform::ui::UiSystem& ui,
                                            std::shared_ptr<const platform::render::Camera> camera,
                                            const platform::render::Sprite* sprite,
                                            platform::tween::TweenRunner& tweens)
    : Arrow(kSpriteMoveTargetY), ui_(ui) {
    arrowParent_ = parent.CreateChild("SpriteArrow");
    graphicAnchor_ = arrowParent_->CreateChild("Graphic");
    arrowTweenTarget_ = graphicAnchor_->CreateChild("Pointer");
    auto renderer = arrowTweenTarget_->AddComponent<platform::render::SpriteRenderer>(sprite);
    renderer->SetSortingLayer(kSpriteSortingLayer);
    // The hole: a world canvas at the arrow, drawn by nobody and hit by nobody, whose rectangle the
    // blocker reads on the screen each time it draws or takes a tap.
    maskCanvas_ = ui_.CreateWorldCanvas("TutorialSpriteArrowHole", std::move(camera), kBlockerSortOrder);
    maskCanvas_->SetDrawnByUiSystem(false);
    maskCanvas_->SetWorldScale(kWorldUnitsPerCanvasUnit);
    // Stretched over the canvas, so Size resizes the hole through maskCanvas_ and leaves this
    // element alone.
    inputMask_ = maskCanvas_->CreateChild<platform::ui::UiElement>("InputMask");
    inputMask_->SetTransform(RectTransform::Stretch());
    // Has to follow the creation of both the root and the mask canvas, as it switches both.
    SetActive(false);

    std::weak_ptr<platform::engine::SceneObject> weak = arrowTweenTarget_;
    tutorials::views::BounceTarget target{
        [weak] {
            auto object = weak.lock();
            return object != nullptr ? object->LocalPosition().y : 0.0f;
        },
        [weak](float y) {
            if (auto object = weak.lock(); object != nullptr && !object->IsDestroyed()) {
                auto position = object->LocalPosition();
                // The scene position has three parts; x and z are carried over so that only the
                // height bounces.
                object->SetLocalPosition({position.x, y, position.z});
            }
        },
        [weak] {
            auto object = weak.lock();
            return object != nullptr ? object->LocalScale().x : 1.0f;
        },
        [weak](float x) {
            if (auto object = weak.lock(); object != nullptr && !object->IsDestroyed()) {
                auto scale = object->LocalScale();
                object->SetLocalScale({x, scale.y, scale.z});
            }
        }};
    bounce_ = tutorials::views::MakeBounceSequence(tweens, kBounce, target,
                                                   arrowTweenTarget_->LocalPosition().y + moveTargetY_);
}

TutorialArrowView::SpriteArrow::~SpriteArrow() {
    // The hole's canvas belongs to the UI system and not to the arrow's scene object, so it needs
    // its own removal. ui_ is a plain reference: the system must still exist here, which the view
    // ensures by holding it and resetting this arrow first.
    ui_.RemoveCanvas(*maskCanvas_);
    maskCanvas_->Destroy();
}

void TutorialArrowView::SpriteArrow::Size(Vector2 size) {
    // Sizes arrive in world units, and a canvas unit is a hundredth of one: 1.5 by 1 becomes 150
    // by 100. The graphic lives in world space, so its lift uses the undivided height, here 0.5.
    maskCanvas_->SetSizeDelta(size / kWorldUnitsPerCanvasUnit);
    graphicAnchor_->SetLocalPosition({0.0f, size.y / 2.0f, 0.0f});
}

void TutorialArrowView::SpriteArrow::SetActive(bool active) {
    // The mask canvas isn't a child of the arrow's root, so switching or moving one leaves the
    // other behind; here and in Position both are handled together.
    arrowParent_->SetActive(active);
    maskCanvas_->SetActive(active);
}

void TutorialArrowView::SpriteArrow::Position(Vector2 position) {
    arrowParent_->SetWorldPosition({position.x, position.y, 0.0f});
    maskCanvas_->SetWorldPosition(position);
}

// ---- TutorialArrowView

TutorialArrowView::TutorialArrowView(std::shared_ptr<platform::ui::UiSystem> ui,
                                     const ui_kit::views::WidgetBuilder& widgets,
                                     std::shared_ptr<platform::tween::TweenRunner> tweens,
                                     std::shared_ptr<platform::engine::SceneObject> sceneObject,
                                     std::shared_ptr<const platform::render::Camera> camera,
                                     const platform::render::SpriteAtlasRegistry* worldAtlases)
    : ui_(platform::core::RequireNotNull(std::move(ui), "ui")),
      sceneObject_(platform::core::RequireNotNull(std::move(sceneObject), "sceneObject")) {
    // No member keeps this pointer, so it is checked here, before the arrows' constructors
    // dereference it.
    platform::core::RequireNotNull(tweens, "tweens");
    inputBlockerParent_ = ui_->CreateScreenCanvas("TutorialInputBlocker", kBlockerSortOrder);
    inputBlocker_ = inputBlockerParent_->CreateChild<ui_kit::views::InvertedMaskedImage>("InputBlocker");
    inputBlocker_->SetTransform(RectTransform::Stretch());
    inputBlocker_->SetColor(kBlockerColor);
    inputBlocker_->SetRaycastTarget(true);
    // Matches the initial blockerState_, which is Off.
    inputBlockerParent_->SetActive(false);

    arrowCanvas_ = ui_->CreateScreenCanvas("TutorialArrow", kArrowSortOrder);
    auto home = arrowCanvas_->CreateChild<platform::ui::UiElement>("ArrowHome");
    home->SetTransform(RectTransform::Stretch());
    canvasArrow_ = std::make_unique<CanvasArrow>(*home, widgets, *tweens);

    const platform::render::Sprite* sprite =
        worldAtlases != nullptr
            ? worldAtlases->FindSprite(ui_kit::views::WidgetBuilder::kUiAtlas, kArrowSprite)
            : nullptr;
    spriteArrow_ = std::make_unique<SpriteArrow>(*sceneObject_, *ui_, std::move(camera), sprite, *tweens);
}

TutorialArrowView::~TutorialArrowView() {
    // The arrows go first: their destructors stop the bounces and remove the world hole while the
    // UI system, canvases and scene object are still there.
    canvasArrow_.reset();
    spriteArrow_.reset();
    ui_->RemoveCanvas(*inputBlockerParent_);
    inputBlockerParent_->Destroy();
    ui_->RemoveCanvas(*arrowCanvas_);
    arrowCanvas_->Destroy();
    // The scene object may have been destroyed elsewhere by now, and is then not destroyed again.
    if (!sceneObject_->IsDestroyed()) {
        sceneObject_->Destroy();
    }
}

void TutorialArrowView::ShowArrowAt(Vector3 position, ArrowSpace arrowSpace, Vector2 size) {
    // Keeps a change of space from leaving two arrows on, and brings the canvas arrow home.
    HideArrows();
    switch (arrowSpace) {
        case ArrowSpace::Sprite:
            spriteArrow_->SetActive(true);
            spriteArrow_->Position({position.x, position.y});
            spriteArrow_->Size(size);
            spriteArrow_->RestartBounce();
            break;
        case ArrowSpace::Canvas:
            canvasArrow_->SetActive(true);
            canvasArrow_->Position(position);
            canvasArrow_->Size(size);
            canvasArrow_->RestartBounce();
            break;
        default:
            // Both arrows are already hidden here, so a value outside the enum leaves none
            // showing.
            throw platform::core::ArgumentOutOfRangeWithValue("arrowSpace", static_cast<int>(arrowSpace));
    }
    // The state is unchanged, but the hole has to be taken from the arrow that has just been
    // switched on.
    SetInputBlocker(blockerState_);
}

void TutorialArrowView::ParentCanvasArrowTo(const std::shared_ptr<platform::ui::UiElement>& parent,
                                            Vector2 size) {
    // Both checks precede HideArrows, so a refused parent leaves the present arrow as it was.
    if (parent == nullptr) {
        throw platform::core::ArgumentNullError("parent");
    }
    if (parent->IsDestroyed()) {
        throw platform::core::InvalidOperationError(
            "The tutorial arrow cannot hang under the destroyed element " + parent->Name());
    }
    HideArrows();
    canvasArrow_->SetActive(true);
    canvasArrow_->ParentTo(parent);
    canvasArrow_->Size(size);
    canvasArrow_->RestartBounce();
    SetInputBlocker(blockerState_);
}

void TutorialArrowView::HideArrows() {
    // The casts give the braced list one element type; the two pointers have different classes,
    // and the list's type couldn't be deduced otherwise.
    for (Arrow* arrow : {static_cast<Arrow*>(canvasArrow_.get()), static_cast<Arrow*>(spriteArrow_.get())}) {
        arrow->SetActive(false);
        arrow->PauseBounce();
    }
    // Hung under a panel's control, the arrow would go with the panel.
    canvasArrow_->ReturnHome();
}

void TutorialArrowView::SetInputBlocker(InputBlockerState state) {
    // Remembered for the show methods, which pass it back in after changing arrows.
    blockerState_ = state;
    inputBlockerParent_->SetActive(state != InputBlockerState::Off);
    // Cleared before the early return, so going from AroundArrow to Full leaves no old hole open.
    inputBlocker_->ClearHole();
    if (state != InputBlockerState::AroundArrow) {
        return;
    }
    // If no arrow is on, no hole is set and AroundArrow blocks the whole screen, just as Full
    // does.
    for (Arrow* arrow : {static_cast<Arrow*>(canvasArrow_.get()), static_cast<Arrow*>(spriteArrow_.get())}) {
        if (arrow->IsShown()) {
            inputBlocker_->SetHole(arrow->InputMask());
        }
    }
}

}  // namespace corvalla::presentation::tutorials::arrow::views
