#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/di/Dependencies.h"
#include "platform/di/Hooks.h"
#include "platform/engine/Scene.h"
#include "platform/render/TriggerZoneSet.h"
#include "presentation/effects/SortingTrigger.h"

namespace corvalla::presentation::effects::views {

// Moves everything of a scene that has a sorting order (the actors) through the scene's sorting
// triggers once a frame and tells each trigger who entered and left it. A move that leaves one
// zone and enters another reports the exit first, so the zone entered decides the order. Triggers
// are read again when their number changes; an object that is gone or inactive leaves its zones.
// In the game scene it runs after the frame's moves (late tick).
class SortingZones final : public platform::di::ILateTickable {
public:
    using Interfaces = platform::di::Interfaces<>;
    using Dependencies = platform::di::Deps<platform::engine::Scene>;
    explicit SortingZones(std::shared_ptr<const platform::engine::Scene> scene);

    void Update();
    void LateTick() override { Update(); }

private:
    void ReadTriggers(std::vector<std::shared_ptr<SortingTrigger>> triggers);

    std::shared_ptr<const platform::engine::Scene> scene_;
    std::vector<std::shared_ptr<SortingTrigger>> triggers_;
    platform::render::TriggerZoneSet zones_;
    // What is inside some zone, by id, kept to tell the triggers when it goes.
    std::unordered_map<std::uintptr_t, std::weak_ptr<platform::engine::SceneObject>> tracked_;
};

}  // namespace corvalla::presentation::effects::views
