/*
 * Puts one object behind two interfaces: callers change the arrow through the modifier side, and
 * the controller follows it through the provider side. The getters return the fields as they
 * stand, and the subjects say only that something changed. Position and parent are each written by
 * one ShowAt overload, so which stream fired tells a reader which of them counts.
 */
#pragma once

#include <memory>

#include "foundation/lifetime/AbstractDisposableFeature.h"
#include "platform/di/Dependencies.h"
#include "platform/rx/ReactiveProperty.h"
#include "platform/rx/Subject.h"
#include "presentation/tutorials/arrow/ITutorialArrowModifier.h"
#include "presentation/tutorials/arrow/ITutorialArrowProvider.h"

namespace corvalla::presentation::tutorials::arrow {

// Where the tutorial arrow points and whether the tutorial blocks the player's input; the two
// flags are independent. Nothing of it is stored.
class TutorialArrowModel final : public foundation::lifetime::AbstractDisposableFeature,
                                 public ITutorialArrowProvider,
                                 public ITutorialArrowModifier {
public:
    using Interfaces = platform::di::Interfaces<ITutorialArrowProvider, ITutorialArrowModifier>;
    using Dependencies = platform::di::Deps<>;
    using PostInject = platform::di::Deps<foundation::lifetime::IDisposer>;

    TutorialArrowModel();
    ~TutorialArrowModel() override;

    // ITutorialArrowProvider
    const std::shared_ptr<platform::ui::UiElement>& Parent() const override { return parent_; }
    platform::core::Vector3 Position() const override { return position_; }
    ArrowSpace Space() const override { return space_; }
    ArrowSize Size() const override { return size_; }
    bool IsInputBlocked() const override { return isInputBlocked_; }
    const platform::rx::IReadOnlyReactiveProperty<bool>& IsVisible() const override { return isVisible_; }
    platform::rx::Observable<platform::rx::Unit> OnPositionArrow() const override { return onPositionArrow_; }
    platform::rx::Observable<platform::rx::Unit> OnReParentArrow() const override { return onReParentArrow_; }
    platform::rx::Observable<platform::rx::Unit> OnToggleInputBlocker() const override {
        return onToggleInputBlocker_;
    }

    // ITutorialArrowModifier
    void ShowAt(platform::core::Vector3 position, ArrowSpace space, ArrowSize size) override;
    // Throws ArgumentNullError for a null parent.
    void ShowAt(std::shared_ptr<platform::ui::UiElement> parent, ArrowSize size) override;
    void HideArrows() override;
    void BlockInput() override;
    void AllowInput() override;

private:
    // Written only by the parent overload of ShowAt. Hiding or moving to a position doesn't clear
    // it, so the element stays referenced until another parent replaces it.
    std::shared_ptr<platform::ui::UiElement> parent_;
    platform::core::Vector3 position_;
    // These defaults don't reach the view: the controller returns early until a ShowAt has made
    // the arrow visible.
    ArrowSpace space_ = ArrowSpace::Canvas;
    ArrowSize size_ = ArrowSize::Square;
    // Hiding the arrow leaves this set, which widens the blocker from around the arrow to the
    // whole screen.
    bool isInputBlocked_ = false;
    platform::rx::ReactiveProperty<bool> isVisible_{false};
    platform::rx::Subject<platform::rx::Unit> onPositionArrow_;
    platform::rx::Subject<platform::rx::Unit> onReParentArrow_;
    platform::rx::Subject<platform::rx::Unit> onToggleInputBlocker_;
};

}  // namespace corvalla::presentation::tutorials::arrow
