/*
 * Draws a car design from the configured ones, leaving out the last one drawn, which it remembers
 * between calls.
 */
#include "world/street/CarSpriteResolver.h"

#include <vector>

namespace corvalla::world::street {

CarSpriteResolver::CarSpriteResolver(std::shared_ptr<DecorativeCarsConfig> config,
                                     std::shared_ptr<shell::services::random::IRandomNumberService> random)
    : config_(std::move(config)), random_(std::move(random)) {}

std::optional<std::string> CarSpriteResolver::GetRandom() {
    const auto& sprites = config_->CarSprites;
    if (sprites.empty()) {
        return std::nullopt;
    }
    std::vector<const std::string*> candidates;
    for (const auto& sprite : sprites) {
        // Compares names, not positions, so repeated entries of the last design drop out too. With
        // van, bus and taxi after a bus, van and taxi remain; the first call keeps them all.
        if (!last_ || sprite != *last_) {
            candidates.push_back(&sprite);
        }
    }
    if (candidates.empty()) {
        return last_;  // a single design: every car shows it
    }
    const int index = random_->Range(0, static_cast<int>(candidates.size()));
    // Keeps the index inside the list whatever Range returns: with 2 candidates, a 2 becomes 1.
    const auto clamped =
        static_cast<std::size_t>(std::max(0, std::min(index, static_cast<int>(candidates.size()) - 1)));
    last_ = *candidates[clamped];
    return last_;
}

}  // namespace corvalla::world::street
