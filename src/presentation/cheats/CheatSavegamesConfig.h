#pragma once

#include <string>
#include <utility>
#include <vector>

namespace corvalla::presentation::cheats {

// The prepared savegames of debug builds: each one complete savegame file text under the name
// its entry shows, in the order the panel lists them.
class CheatSavegamesConfig {
public:
    struct CheatSavegame {
        std::string name;
        std::string text;
    };

    CheatSavegamesConfig() = default;
    explicit CheatSavegamesConfig(std::vector<CheatSavegame> cheatSavegames)
        : cheatSavegames_(std::move(cheatSavegames)) {}

    const std::vector<CheatSavegame>& CheatSavegames() const { return cheatSavegames_; }

private:
    std::vector<CheatSavegame> cheatSavegames_;
};

}  // namespace corvalla::presentation::cheats
