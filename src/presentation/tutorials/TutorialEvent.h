#pragma once

namespace corvalla::presentation::tutorials {

// The tutorial's milestones: where its guest group is, and what the player has done.
enum class TutorialEvent : int {
    CustomerAtEntrance = 10,
    CustomerThroughLobby = 11,
    CustomerAtTable = 12,
    HireChef = 20,
    UpgradeTable = 30,
    UpgradePower = 31,
    UnlockBathroom = 40,
    TutorialComplete = 100,
};

}  // namespace corvalla::presentation::tutorials
