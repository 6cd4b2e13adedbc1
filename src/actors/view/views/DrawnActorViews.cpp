/*
 * Keeps every view it makes in one list and walks that list on each tick to advance the
 * animations. Nothing here takes a view out, so views stay alive and listed for as long as this
 * object does.
 */
#include "actors/view/views/DrawnActorViews.h"

#include <string>

#include "platform/core/Errors.h"

namespace corvalla::actors::view::views {

DrawnActorViews::DrawnActorViews(std::shared_ptr<platform::engine::SceneObject> parent,
                                 ActorViewSettings settings, ActorView::Art art,
                                 std::shared_ptr<platform::tween::TweenRunner> tweens,
                                 std::shared_ptr<const platform::engine::EngineClock> clock)
    : parent_(std::move(parent)),
      settings_(std::move(settings)),
      art_(std::move(art)),
      tweens_(std::move(tweens)),
      clock_(std::move(clock)) {
    if (!parent_) {
        throw platform::core::ArgumentNullError("parent");
    }
    if (!art_.skeleton || !art_.people || !art_.ui) {
        throw platform::core::ArgumentNullError("art");
    }
}

std::shared_ptr<ActorView> DrawnActorViews::CreateView() {
    // Named by the number of views made so far: Actor0, then Actor1. If Create throws, the list is
    // unchanged and the next call uses the same number.
    auto view =
        ActorView::Create(*parent_, "Actor" + std::to_string(views_.size()), settings_, art_, tweens_);
    views_.push_back(view);
    return view;
}

void DrawnActorViews::Tick() {
    const float delta = clock_->DeltaTime();
    for (const auto& view : views_) {
        const auto object = view->GetSceneObject();
        // A hidden view is skipped and its animations stand still until it is active again.
        if (object && object->ActiveSelf()) {
            view->Advance(delta);
        }
    }
}

}  // namespace corvalla::actors::view::views
