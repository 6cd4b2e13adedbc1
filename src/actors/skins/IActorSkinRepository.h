#pragma once

#include <string>
#include <vector>

namespace corvalla::actors::skins {

// The skin names one kind of actor is drawn with.
class IActorSkinRepository {
public:
    virtual ~IActorSkinRepository() = default;

    // One skin name per person of a group of skinCount, drawn at random without repeats while
    // the list lasts; a single pick never repeats the previous single pick.
    virtual std::vector<std::string> GetSkins(int skinCount) = 0;
};

}  // namespace corvalla::actors::skins
