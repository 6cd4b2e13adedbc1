#pragma once

#include <memory>

#include "platform/core/Vector.h"
#include "platform/engine/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteAtlasRegistry.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TweenRunner.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiElement.h"
#include "platform/ui/UiSystem.h"
#include "presentation/tutorials/arrow/ITutorialArrowView.h"
#include "presentation/tutorials/views/BounceSequence.h"
#include "presentation/ui_kit/views/InvertedMaskedImage.h"
#include "presentation/ui_kit/views/WidgetBuilder.h"

namespace corvalla::presentation::tutorials::arrow::views {

// The tutorial's pointing arrows and its input blocker.
//
// The canvas arrow sits on a screen canvas of its own above the blocker, or hangs, centred, under
// a panel's control (drawn in its own pass, so above the panel); the world arrow is a sprite on a
// scene object, drawn over the world. Each bounces above an input hole of the configured size.
// The blocker is a dim cut-out over the whole screen above the panels: it swallows every tap but
// those in the shown arrow's hole, which reach the control beneath. The world arrow's hole lies on
// a world canvas at the arrow, so it follows the arrow over the screen as the camera moves.
class TutorialArrowView final : public ITutorialArrowView {
public:
    static constexpr int kBlockerSortOrder = 200;  // above the panels (100) and their banner
    static constexpr int kArrowSortOrder = 210;
    static constexpr int kSpriteSortingLayer = 70;  // above everything of the world
    static constexpr float kWorldUnitsPerCanvasUnit = 1.0f / 100.0f;
    static constexpr platform::core::Color kBlockerColor{0.0f, 0.0f, 0.0f, 0.35f};
    static constexpr tutorials::views::BounceSettings kBounce{0.4f, 0.18f, 0.85f,
                                                              platform::tween::Ease::Linear};
    static constexpr float kCanvasMoveTargetY = 40.0f;  // canvas units
    static constexpr float kSpriteMoveTargetY = 0.4f;   // world units

    // What both arrows have: a root switched on and off, a bouncing graphic above an input hole.
    class Arrow {
    public:
        virtual ~Arrow();
        Arrow(const Arrow&) = delete;
        Arrow& operator=(const Arrow&) = delete;

        float MoveTargetY() const { return moveTargetY_; }
        // The input hole, which the blocker leaves open while this arrow shows.
        const std::shared_ptr<platform::ui::UiElement>& InputMask() const { return inputMask_; }
        // Sets the hole's size; the graphic bounces above its top edge.
        virtual void Size(platform::core::Vector2 size) = 0;
        virtual void SetActive(bool active) = 0;
        // Switched on (whether or not the element it hangs under is).
        virtual bool IsShown() const = 0;
        void RestartBounce();
        void PauseBounce();
        const std::shared_ptr<platform::tween::Sequence>& Bounce() const { return bounce_; }

    protected:
        explicit Arrow(float moveTargetY) : moveTargetY_(moveTargetY) {}

        float moveTargetY_;
        std::shared_ptr<platform::ui::UiElement> inputMask_;
        std::shared_ptr<platform::tween::Sequence> bounce_;
    };

    // The arrow on the UI: a nested canvas that belongs under its home element unless hung under
    // another control.
    class CanvasArrow final : public Arrow {
    public:
        CanvasArrow(platform::ui::UiElement& home, const ui_kit::views::WidgetBuilder& widgets,
                    platform::tween::TweenRunner& tweens);

        void Size(platform::core::Vector2 size) override;
        void SetActive(bool active) override { arrowParent_->SetActive(active); }
        bool IsShown() const override { return arrowParent_->ActiveSelf(); }
        // A point of the arrow's own screen canvas (canvas units from its bottom-left).
        void Position(platform::core::Vector3 position);
        // Hangs the arrow centred under the element, drawn above the panel it sits in.
        void ParentTo(const std::shared_ptr<platform::ui::UiElement>& parent);
        // Back under its home element, before the element it hung under can take it away.
        void ReturnHome();
        void ResetCanvas();
        bool IsHome() const { return canvas_->Parent() == originalParent_; }

        const std::shared_ptr<platform::ui::Canvas>& Canvas() const { return canvas_; }
        const std::shared_ptr<platform::ui::Image>& ArrowTweenTarget() const { return arrowTweenTarget_; }

    private:
        std::shared_ptr<platform::ui::UiElement> originalParent_;
        std::shared_ptr<platform::ui::Canvas> canvas_;
        std::shared_ptr<platform::ui::UiElement> arrowParent_;
        std::shared_ptr<platform::ui::UiElement> graphicAnchor_;
        std::shared_ptr<platform::ui::Image> arrowTweenTarget_;
    };

    // The arrow in the world: a sprite pointing down at a world point, its hole on a world canvas.
    class SpriteArrow final : public Arrow {
    public:
        SpriteArrow(platform::engine::SceneObject& parent, platform::ui::UiSystem& ui,
                    std::shared_ptr<const platform::render::Camera> camera,
                    const platform::render::Sprite* sprite, platform::tween::TweenRunner& tweens);
        ~SpriteArrow() override;

        void Size(platform::core::Vector2 size) override;
        void SetActive(bool active) override;
        bool IsShown() const override { return arrowParent_->ActiveSelf(); }
        void Position(platform::core::Vector2 position);

        const std::shared_ptr<platform::engine::SceneObject>& Root() const { return arrowParent_; }
        const std::shared_ptr<platform::engine::SceneObject>& ArrowTweenTarget() const {
            return arrowTweenTarget_;
        }
        const std::shared_ptr<platform::ui::Canvas>& MaskCanvas() const { return maskCanvas_; }

    private:
        platform::ui::UiSystem& ui_;
        std::shared_ptr<platform::engine::SceneObject> arrowParent_;
        std::shared_ptr<platform::engine::SceneObject> graphicAnchor_;
        std::shared_ptr<platform::engine::SceneObject> arrowTweenTarget_;
        std::shared_ptr<platform::ui::Canvas> maskCanvas_;
    };

    // The world arrow's objects go under `sceneObject`; its sprite comes from the world's atlases
    // (none: it is not drawn).
    TutorialArrowView(std::shared_ptr<platform::ui::UiSystem> ui, const ui_kit::views::WidgetBuilder& widgets,
                      std::shared_ptr<platform::tween::TweenRunner> tweens,
                      std::shared_ptr<platform::engine::SceneObject> sceneObject,
                      std::shared_ptr<const platform::render::Camera> camera,
                      const platform::render::SpriteAtlasRegistry* worldAtlases);
    ~TutorialArrowView() override;
    TutorialArrowView(const TutorialArrowView&) = delete;
    TutorialArrowView& operator=(const TutorialArrowView&) = delete;

    void ShowArrowAt(platform::core::Vector3 position, ArrowSpace arrowSpace,
                     platform::core::Vector2 size) override;
    void ParentCanvasArrowTo(const std::shared_ptr<platform::ui::UiElement>& parent,
                             platform::core::Vector2 size) override;
    void HideArrows() override;
    void SetInputBlocker(InputBlockerState state) override;

    CanvasArrow& Canvas() { return *canvasArrow_; }
    SpriteArrow& Sprite() { return *spriteArrow_; }
    const std::shared_ptr<ui_kit::views::InvertedMaskedImage>& InputBlocker() const { return inputBlocker_; }
    bool InputBlockerActive() const { return inputBlockerParent_->ActiveSelf(); }

private:
    std::shared_ptr<platform::ui::UiSystem> ui_;
    std::shared_ptr<platform::engine::SceneObject> sceneObject_;
    std::shared_ptr<platform::ui::Canvas> inputBlockerParent_;
    std::shared_ptr<ui_kit::views::InvertedMaskedImage> inputBlocker_;
    std::shared_ptr<platform::ui::Canvas> arrowCanvas_;
    std::unique_ptr<CanvasArrow> canvasArrow_;
    std::unique_ptr<SpriteArrow> spriteArrow_;
    InputBlockerState blockerState_ = InputBlockerState::Off;
};

}  // namespace corvalla::presentation::tutorials::arrow::views
