#pragma once

#include <memory>
#include <string>
#include <vector>

#include "actors/skins/IActorSkinRepository.h"
#include "shell/services/random/IRandomNumberService.h"

namespace corvalla::actors::skins {

// Skin names of one kind of actor. A group gets distinct names while the list lasts; two single
// picks in a row never repeat while the list holds two or more names. An empty list gives empty
// names.
class ActorSkinRepository final : public IActorSkinRepository {
public:
    ActorSkinRepository(std::vector<std::string> skins,
                        std::shared_ptr<shell::services::random::IRandomNumberService> random);

    std::vector<std::string> GetSkins(int skinCount) override;

private:
    std::string GetRandomSkin();
    std::string ConstrainedPick(const std::vector<std::string>& excluded);

    std::vector<std::string> skins_;
    std::shared_ptr<shell::services::random::IRandomNumberService> random_;
    std::string lastSinglePick_;
};

}  // namespace corvalla::actors::skins
