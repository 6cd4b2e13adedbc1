#pragma once

#include <cstdint>
#include <tuple>

#include "shell/savegame/json/SavegameField.h"

namespace corvalla::shell::savegame {

// Offline seconds not yet credited as idle cash.
struct IdleSavegame {
    std::int64_t OfflineSeconds = 0;

    static constexpr auto Fields() {
        return std::tuple{json::Field("OfflineSeconds", &IdleSavegame::OfflineSeconds)};
    }

    bool operator==(const IdleSavegame&) const = default;
};

}  // namespace corvalla::shell::savegame
