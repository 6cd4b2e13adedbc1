/*
 * Turns an attachment's placement into the four corners of its rectangle in bone space.
 */
#include "platform/skeleton/RegionAttachment.h"

#include "platform/skeleton/Affine2.h"

namespace corvalla::platform::skeleton {

std::array<core::Vector2, 4> RegionAttachment::LocalCorners() const {
    const Affine2 place = Affine2::FromTransform(x, y, rotation, scaleX, scaleY);
    const float halfW = width * 0.5f;
    const float halfH = height * 0.5f;
    // Width 4 and height 2 with the default placement give (-2, -1), (2, -1), (2, 1), (-2, 1).
    return {place.Apply({-halfW, -halfH}), place.Apply({halfW, -halfH}), place.Apply({halfW, halfH}),
            place.Apply({-halfW, halfH})};
}

}  // namespace corvalla::platform::skeleton
