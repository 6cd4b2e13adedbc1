/*
 * Keeps the arrow's state and announces its changes. Each mutator writes its fields first and
 * fires its stream last, so a subscriber reading back inside the callback finds the new values.
 */
#include "presentation/tutorials/arrow/TutorialArrowModel.h"

#include "platform/core/Errors.h"
#include "platform/rx/Disposable.h"

namespace corvalla::presentation::tutorials::arrow {

TutorialArrowModel::TutorialArrowModel() {
    disposer_->Add(isVisible_.AsDisposable());
    disposer_->Add(platform::rx::Disposable::Create([this] {
        onPositionArrow_.OnCompleted();
        onReParentArrow_.OnCompleted();
        onToggleInputBlocker_.OnCompleted();
    }));
}

TutorialArrowModel::~TutorialArrowModel() {
    // Ends the streams while they still exist.
    disposer_->Dispose();
}

void TutorialArrowModel::ShowAt(platform::core::Vector3 position, ArrowSpace space, ArrowSize size) {
    position_ = position;
    space_ = space;
    size_ = size;
    // Visibility goes first, because the controller ignores a position signal while the arrow
    // counts as hidden.
    isVisible_.SetValue(true);
    onPositionArrow_.OnNext({});
}

void TutorialArrowModel::ShowAt(std::shared_ptr<platform::ui::UiElement> parent, ArrowSize size) {
    if (parent == nullptr) {
        throw platform::core::ArgumentNullError("parent");
    }
    parent_ = std::move(parent);
    // The controller looks up the hole size by space, so a Sprite left from an earlier call would
    // select the size for the wrong space.
    space_ = ArrowSpace::Canvas;
    size_ = size;
    isVisible_.SetValue(true);
    onReParentArrow_.OnNext({});
}

void TutorialArrowModel::HideArrows() {
    isVisible_.SetValue(false);
    onPositionArrow_.OnNext({});
}

void TutorialArrowModel::BlockInput() {
    isInputBlocked_ = true;
    onToggleInputBlocker_.OnNext({});
}

void TutorialArrowModel::AllowInput() {
    isInputBlocked_ = false;
    onToggleInputBlocker_.OnNext({});
}

}  // namespace corvalla::presentation::tutorials::arrow
