#pragma once

#include <memory>
#include <string>
#include <vector>

#include "actors/ActorType.h"
#include "actors/skins/IActorSkinRepository.h"
#include "economy/staff/StaffType.h"
#include "shell/services/random/IRandomNumberService.h"

namespace corvalla::actors::skins {

// The skin names of every kind of actor, as the people atlas ships them.
struct ActorSkinNames {
    std::vector<std::string> Customers{"Guest1", "Guest2", "Guest3", "Guest4",
                                       "Guest5", "Guest6", "Guest7", "Guest8"};
    std::vector<std::string> Manager{"Manager1"};
    std::vector<std::string> VipGuest{"Vip1", "Vip2"};
    std::vector<std::string> DiningStaff{"Waiter1", "Waiter2"};
    std::vector<std::string> CleaningStaff{"Cleaner1", "Cleaner2"};
    std::vector<std::string> KitchenStaff{"Chef1", "Chef2"};
    std::vector<std::string> HostStaff{"Host1", "Host2"};

    // InvalidOperationError naming the list when one is empty or holds an empty name: every pick
    // from it would fail.
    void Validate() const;
};

// One skin repository per kind of actor and per staff type.
class ActorSkinConfig {
public:
    // Validates the names.
    ActorSkinConfig(const ActorSkinNames& names,
                    const std::shared_ptr<shell::services::random::IRandomNumberService>& random);

    // Customer, InstantCash and Manager; Staff throws InvalidOperationError (ask by staff type),
    // any other value ArgumentOutOfRangeError naming "actorType".
    std::shared_ptr<IActorSkinRepository> GetActorSkinRepository(ActorType actorType) const;
    // ArgumentOutOfRangeError naming "staffType" for a value outside the enumeration.
    std::shared_ptr<IActorSkinRepository> GetStaffSkinRepository(economy::staff::StaffType staffType) const;

private:
    std::shared_ptr<IActorSkinRepository> customers_;
    std::shared_ptr<IActorSkinRepository> manager_;
    std::shared_ptr<IActorSkinRepository> vipGuest_;
    std::shared_ptr<IActorSkinRepository> diningStaff_;
    std::shared_ptr<IActorSkinRepository> cleaningStaff_;
    std::shared_ptr<IActorSkinRepository> kitchenStaff_;
    std::shared_ptr<IActorSkinRepository> hostStaff_;
};

}  // namespace corvalla::actors::skins
