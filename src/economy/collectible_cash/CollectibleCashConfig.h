#pragma once

#include <string>
#include <utility>

namespace corvalla::economy::collectible_cash {

// The tip jar's look: the sprites of the world's art for the empty and the full jar.
class CollectibleCashConfig {
public:
    CollectibleCashConfig(std::string emptySprite, std::string fullSprite)
        : emptySprite_(std::move(emptySprite)), fullSprite_(std::move(fullSprite)) {}

    const std::string& EmptySprite() const { return emptySprite_; }
    const std::string& FullSprite() const { return fullSprite_; }

private:
    std::string emptySprite_;
    std::string fullSprite_;
};

}  // namespace corvalla::economy::collectible_cash
