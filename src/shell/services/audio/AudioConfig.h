#pragma once

#include <string>

namespace corvalla::shell::services::audio {

// Which mixer snapshots mean normal play and silence, and which clip of the sound bank is the music.
struct AudioConfig {
    std::string defaultSnapshot;
    std::string muteAllSnapshot;
    std::string music;
};

}  // namespace corvalla::shell::services::audio
