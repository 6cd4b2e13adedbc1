#include "presentation/collectible_cash/views/CollectibleCashView.h"

#include "platform/core/Errors.h"
#include "platform/rx/Disposable.h"
#include "platform/tween/Ease.h"
#include "platform/tween/LoopType.h"
#include "platform/ui/RectTransform.h"

namespace corvalla::presentation::collectible_cash::views {

using platform::ui::RectTransform;

namespace {

// Canvas units per world unit, as the areas' world buttons.
constexpr float kWorldUnitsPerCanvasUnit = 1.0f / 100.0f;
// The button's size in canvas units: the jar and the hand above it.
constexpr platform::core::Vector2 kButtonSize{90.0f, 150.0f};
// The button's middle above the jar's foot, and where the tips' text rises, in world units.
constexpr float kButtonRaise = 0.55f;
constexpr float kCashGainRaise = 0.6f;
// How far above its stand's foot a thing on a host stand stands.
constexpr float kOnStandRaise = 0.5f;
// With the host stands and the things on them.
constexpr int kFurnitureLayer = 1;
constexpr int kFurnitureOrder = 10;

}  // namespace

CollectibleCashView::CollectibleCashView(std::shared_ptr<platform::ui::UiSystem> ui,
                                         const ui_kit::views::WidgetBuilder& widgets,
                                         std::shared_ptr<const platform::render::Camera> camera,
                                         std::shared_ptr<platform::tween::TweenRunner> tweens,
                                         std::shared_ptr<const world::views::WorldSprites> sprites,
                                         const std::shared_ptr<platform::engine::SceneObject>& lobby)
    : ui_(platform::core::RequireNotNull(std::move(ui), "ui")),
      tweens_(platform::core::RequireNotNull(std::move(tweens), "tweens")),
      sprites_(platform::core::RequireNotNull(std::move(sprites), "sprites")) {
    platform::core::RequireNotNull(lobby, "lobby");
    jar_ = lobby->CreateChild("Tip jar");
    const auto at = lobby->WorldPosition() + kJarOffset;
    jar_->SetWorldPosition(at);
    jarImage_ = jar_->AddComponent<platform::render::SpriteRenderer>();
    jarImage_->SetSortingLayer(kFurnitureLayer);
    jarImage_->SetOrder(kFurnitureOrder);
    // In front of the stand it stands on, as the computers and phones on the other stands.
    jarImage_->SetSortingY(at.y - kOnStandRaise - 0.01f);
    cashGainAnchor_ = jar_->CreateChild("Cash gain anchor");
    cashGainAnchor_->SetWorldPosition({at.x, at.y + kCashGainRaise, at.z});

    canvas_ = ui_->CreateWorldCanvas("TipJarButton", std::move(camera));
    canvas_->SetWorldScale(kWorldUnitsPerCanvasUnit);
    canvas_->SetSizeDelta(kButtonSize);
    canvas_->SetWorldPosition({at.x, at.y + kButtonRaise});
    collectButton_ = widgets.AddButton(*canvas_, "CollectButton", RectTransform::Stretch(), {});
    collectButton_->SetColor({1.0f, 1.0f, 1.0f, 0.0f});  // only the hand shows
    clickIconImage_ =
        widgets.AddImage(*collectButton_, "ClickIcon",
                         RectTransform::At({0.5f, 0.5f}, {64.0f, 64.0f}, {0.0f, kIconRestY}), "icon/hand");
    clickIconImage_->SetPreserveAspect(true);
    canvas_->SetActive(false);
}

CollectibleCashView::~CollectibleCashView() {
    ui_->RemoveCanvas(*canvas_);
}

void CollectibleCashView::SetJarSprite(const std::string& spriteName) {
    jarSprite_ = spriteName;
    jarImage_->SetSprite(sprites_->Find(spriteName));
}

void CollectibleCashView::SetCollectButtonVisible(bool visible) {
    canvas_->SetActive(visible);
}

platform::core::Vector3 CollectibleCashView::CashGainAnchorPosition() const {
    return cashGainAnchor_->WorldPosition();
}

platform::rx::DisposablePtr CollectibleCashView::StartIconHover() {
    std::weak_ptr<platform::ui::Image> weak = clickIconImage_;
    auto tween = tweens_->To<float>(
        [weak] {
            auto icon = weak.lock();
            return icon != nullptr ? icon->AnchoredPosition().y : kIconRestY;
        },
        [weak](float y) {
            if (auto icon = weak.lock(); icon != nullptr && !icon->IsDestroyed()) {
                icon->SetAnchoredPosition({icon->AnchoredPosition().x, y});
            }
        },
        kIconTargetY, kIconHoverSeconds);
    tween->SetEase(platform::tween::Ease::InOutSine);
    tween->SetLoops(-1, platform::tween::LoopType::Yoyo);
    std::weak_ptr<platform::tween::Tween> running = tween;
    return platform::rx::Disposable::Create([running] {
        if (auto t = running.lock()) {
            t->Kill();
        }
    });
}

}  // namespace corvalla::presentation::collectible_cash::views
