/*
 * Gives a reader the arrow's current values through getters and tells it through streams when to
 * read them again. The streams carry only Unit, so a subscriber has to fetch position, space, size
 * or parent itself.
 */
#pragma once

#include <memory>

#include "platform/core/Vector.h"
#include "platform/rx/IReadOnlyReactiveProperty.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"
#include "presentation/tutorials/arrow/ArrowSize.h"
#include "presentation/tutorials/arrow/ArrowSpace.h"

namespace corvalla::platform::ui {
class UiElement;
}

namespace corvalla::presentation::tutorials::arrow {

// The arrow's state as its controller reads it.
class ITutorialArrowProvider {
public:
    virtual ~ITutorialArrowProvider() = default;

    virtual const std::shared_ptr<platform::ui::UiElement>& Parent() const = 0;
    virtual platform::core::Vector3 Position() const = 0;
    virtual ArrowSpace Space() const = 0;
    virtual ArrowSize Size() const = 0;
    virtual bool IsInputBlocked() const = 0;
    virtual const platform::rx::IReadOnlyReactiveProperty<bool>& IsVisible() const = 0;
    // Not proof that an arrow shows: the model fires it on hiding as well, so subscribers check
    // IsVisible first.
    virtual platform::rx::Observable<platform::rx::Unit> OnPositionArrow() const = 0;
    virtual platform::rx::Observable<platform::rx::Unit> OnReParentArrow() const = 0;
    virtual platform::rx::Observable<platform::rx::Unit> OnToggleInputBlocker() const = 0;
};

}  // namespace corvalla::presentation::tutorials::arrow
