#pragma once

namespace corvalla::presentation::tutorials {

// What the tutorial's guest group tells the tutorial about where it is.
enum class TutorialEvent : int {
    CustomerAtEntrance = 10,
    CustomerThroughLobby = 11,
    CustomerAtTable = 12,
};

}  // namespace corvalla::presentation::tutorials
