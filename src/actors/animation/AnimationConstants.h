#pragma once

#include <string_view>

namespace corvalla::actors::animation {

// The animation names of the person skeleton and the suffixes of its front and back skins. The
// skeleton must hold every animation, and for every base skin B the skins B + Front and B + Back.
struct AnimationConstants {
    static constexpr std::string_view IdleFront = "IdleFront";
    static constexpr std::string_view IdleBack = "IdleBack";
    static constexpr std::string_view SittingFront = "SittingFront";
    static constexpr std::string_view SittingBack = "SittingBack";
    static constexpr std::string_view WalkingFront = "WalkingFront";
    static constexpr std::string_view WalkingBack = "WalkingBack";
    static constexpr std::string_view WaitingFront = "WaitingFront";
    static constexpr std::string_view WaitingBack = "WaitingBack";
    static constexpr std::string_view CleaningStaffIdleFront = "CleaningStaffIdleFront";
    static constexpr std::string_view CleaningStaffIdleBack = "CleaningStaffIdleBack";
    static constexpr std::string_view WaiterWalkingFront = "WaiterWalkingFront";
    static constexpr std::string_view WaiterWalkingBack = "WaiterWalkingBack";
    static constexpr std::string_view VIPIdle = "VIPIdle";
    static constexpr std::string_view Front = "Front";
    static constexpr std::string_view Back = "Back";
};

}  // namespace corvalla::actors::animation
