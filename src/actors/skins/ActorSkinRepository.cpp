/*
 * Picks skin names at random by first leaving out the names to avoid and then drawing from the
 * rest. A group avoids the names it already holds; a single pick avoids only the single pick
 * before it.
 */
#include "actors/skins/ActorSkinRepository.h"

#include <algorithm>
#include <utility>

namespace corvalla::actors::skins {

ActorSkinRepository::ActorSkinRepository(std::vector<std::string> skins,
                                         std::shared_ptr<shell::services::random::IRandomNumberService> random)
    : skins_(std::move(skins)), random_(std::move(random)) {}

std::vector<std::string> ActorSkinRepository::GetSkins(int skinCount) {
    // Zero and negative counts are treated as one person, so the result is never an empty list.
    if (skinCount <= 1) {
        return {GetRandomSkin()};
    }
    std::vector<std::string> picked;
    for (int i = 0; i < skinCount; ++i) {
        picked.push_back(ConstrainedPick(picked));
    }
    return picked;
}

std::string ActorSkinRepository::GetRandomSkin() {
    if (skins_.size() < 2) {
        return skins_.empty() ? std::string{} : skins_.front();
    }
    // Group picks neither read nor change lastSinglePick_.
    lastSinglePick_ = ConstrainedPick({lastSinglePick_});
    return lastSinglePick_;
}

std::string ActorSkinRepository::ConstrainedPick(const std::vector<std::string>& excluded) {
    if (skins_.empty()) {
        return {};
    }
    std::vector<const std::string*> candidates;
    for (const auto& skin : skins_) {
        if (std::find(excluded.begin(), excluded.end(), skin) == excluded.end()) {
            candidates.push_back(&skin);
        }
    }
    // With 3 names and a group of 5, the last two picks find no candidates and draw from the whole
    // list, so repeats begin there.
    if (candidates.empty()) {
        return skins_[static_cast<std::size_t>(random_->Range(0, static_cast<int>(skins_.size())))];
    }
    return *candidates[static_cast<std::size_t>(random_->Range(0, static_cast<int>(candidates.size())))];
}

}  // namespace corvalla::actors::skins
