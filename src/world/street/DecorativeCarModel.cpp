/*
 * Records a spawn in the car's state and then announces it.
 */
#include "world/street/DecorativeCarModel.h"

namespace corvalla::world::street {

DecorativeCarModel::DecorativeCarModel(platform::core::Vector3 fromPosition,
                                       platform::core::Vector3 toPosition)
    : from_(fromPosition), to_(toPosition) {}

void DecorativeCarModel::Spawn(const std::string& carSprite) {
    carSprite_ = carSprite;
    isActive_ = true;
    // Published last, because the controller reads the new sprite while handling this event.
    onSpawn_.OnNext(platform::rx::Unit{});
}

}  // namespace corvalla::world::street
