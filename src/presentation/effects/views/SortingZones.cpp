/*
 * Works out which sorted objects stand in which trigger polygon and passes the enter and exit
 * events on to the triggers. Each Update collects the triggers, rebuilds the zones if their number
 * changed, moves the sorted objects to their current positions and last removes the tracked ones
 * that did not turn up. An event's zone number is used as an index into triggers_, so zones_ and
 * triggers_ must be filled in the same order.
 */
#include "presentation/effects/views/SortingZones.h"

#include <unordered_set>

namespace corvalla::presentation::effects::views {

using platform::engine::SceneObject;

SortingZones::SortingZones(std::shared_ptr<const platform::engine::Scene> scene) : scene_(std::move(scene)) {}

void SortingZones::ReadTriggers(std::vector<std::shared_ptr<SortingTrigger>> triggers) {
    // Clearing sends no exit events. The new set knows no objects, so one still standing in a zone
    // enters it anew.
    zones_ = {};
    tracked_.clear();
    for (const auto& trigger : triggers) {
        std::vector<platform::core::Vector2> points;
        const auto object = trigger->GetSceneObject();
        // Shape points become world points here: a trigger at (10, 5) with the point (1, 2) gives
        // (11, 7). The polygon then stays fixed until the next read.
        const auto origin = object ? object->WorldPosition().XY() : platform::core::Vector2{};
        for (const auto& point : trigger->Shape()) {
            points.push_back(origin + point);
        }
        zones_.Add(platform::render::PolygonZone(std::move(points)));
    }
    triggers_ = std::move(triggers);
}

void SortingZones::Update() {
    const auto& scene = scene_;
    std::vector<std::shared_ptr<SortingTrigger>> triggers;
    std::vector<std::shared_ptr<ISortingOrderComponent>> sorted;
    for (const auto& root : scene->RootObjects()) {
        for (auto& trigger : root->GetComponentsInChildren<SortingTrigger>()) {
            triggers.push_back(std::move(trigger));
        }
    }
    if (triggers.size() != triggers_.size()) {
        ReadTriggers(std::move(triggers));
    }
    if (triggers_.empty()) {
        return;  // a scene without zones has nothing to sort
    }
    for (const auto& root : scene->RootObjects()) {
        for (auto& component : root->GetComponentsInChildren<ISortingOrderComponent>()) {
            sorted.push_back(std::move(component));
        }
    }
    auto dispatch = [this](const std::vector<platform::render::ZoneEvent>& events,
                           const SceneObject& object) {
        for (const auto& event : events) {
            const auto& trigger = *triggers_.at(event.zone);
            if (event.transition == platform::render::ZoneTransition::Entered) {
                trigger.OnTriggerEnter(object);
            } else if (event.transition == platform::render::ZoneTransition::Exited) {
                trigger.OnTriggerExit(object);
            }
        }
    };
    std::unordered_set<std::uintptr_t> seen;
    for (const auto& component : sorted) {
        // The sorting interface does not lead to a scene object, so the cast to Component does;
        // whatever yields no object is skipped.
        const auto* asComponent = dynamic_cast<const platform::engine::Component*>(component.get());
        const auto object = asComponent ? asComponent->GetSceneObject() : nullptr;
        if (!object) {
            continue;
        }
        // The object's address is its id, so several sorted components on one object share a
        // single entry.
        const auto id = reinterpret_cast<std::uintptr_t>(object.get());
        seen.insert(id);
        const auto events = zones_.Move(id, object->WorldPosition().XY());
        dispatch(events, *object);
        tracked_[id] = object;
    }
    for (auto it = tracked_.begin(); it != tracked_.end();) {
        if (seen.contains(it->first)) {
            ++it;
            continue;
        }
        const auto events = zones_.Remove(it->first);
        // The weak pointer does not keep the object alive, so the exits reach the triggers only if
        // it still exists, for example when it is merely inactive.
        if (const auto object = it->second.lock()) {
            dispatch(events, *object);
        }
        it = tracked_.erase(it);
    }
}

}  // namespace corvalla::presentation::effects::views
