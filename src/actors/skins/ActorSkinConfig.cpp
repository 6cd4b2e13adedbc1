/*
 * Turns the seven name lists into one skin repository each and hands them out by type. The names
 * are checked before the first repository is made, so a bad list stops construction instead of
 * surfacing later as an empty skin name. Guests and the manager are looked up by actor type,
 * workers by staff type. The repositories are shared with callers, so actors of one kind also
 * share the memory of the last single pick.
 */
#include "actors/skins/ActorSkinConfig.h"

#include <string>
#include <utility>

#include "actors/skins/ActorSkinRepository.h"
#include "platform/core/Errors.h"

namespace corvalla::actors::skins {

void ActorSkinNames::Validate() const {
    // Pairs each list with the name used in the error text. A list added to the struct needs an
    // entry here too, or it goes unchecked.
    const std::pair<const char*, const std::vector<std::string>*> lists[] = {
        {"Customers", &Customers},         {"Manager", &Manager},
        {"VipGuest", &VipGuest},           {"DiningStaff", &DiningStaff},
        {"CleaningStaff", &CleaningStaff}, {"KitchenStaff", &KitchenStaff},
        {"HostStaff", &HostStaff}};
    for (const auto& [name, skins] : lists) {
        if (skins->empty()) {
            throw platform::core::InvalidOperationError(std::string("The skin list \"") + name +
                                                        "\" is empty");
        }
        for (const auto& skin : *skins) {
            if (skin.empty()) {
                throw platform::core::InvalidOperationError(std::string("The skin list \"") + name +
                                                            "\" holds an empty name");
            }
        }
    }
}

namespace {

// Hands the names back after the check, so that the check can run inside the initialiser list.
const ActorSkinNames& Validated(const ActorSkinNames& names) {
    names.Validate();
    return names;
}

}  // namespace

// Members are initialised in declaration order and customers_ is declared first, so the one
// Validated call covers the lists after it. Moving another repository ahead of customers_ would
// build it from unchecked names.
ActorSkinConfig::ActorSkinConfig(const ActorSkinNames& names,
                                 const std::shared_ptr<shell::services::random::IRandomNumberService>& random)
    : customers_(std::make_shared<ActorSkinRepository>(Validated(names).Customers, random)),
      manager_(std::make_shared<ActorSkinRepository>(names.Manager, random)),
      vipGuest_(std::make_shared<ActorSkinRepository>(names.VipGuest, random)),
      diningStaff_(std::make_shared<ActorSkinRepository>(names.DiningStaff, random)),
      cleaningStaff_(std::make_shared<ActorSkinRepository>(names.CleaningStaff, random)),
      kitchenStaff_(std::make_shared<ActorSkinRepository>(names.KitchenStaff, random)),
      hostStaff_(std::make_shared<ActorSkinRepository>(names.HostStaff, random)) {}

std::shared_ptr<IActorSkinRepository> ActorSkinConfig::GetActorSkinRepository(ActorType actorType) const {
    switch (actorType) {
        case ActorType::Customer:
            return customers_;
        // The VIP guest goes by InstantCash in the enumeration.
        case ActorType::InstantCash:
            return vipGuest_;
        case ActorType::Manager:
            return manager_;
        // Staff has four repositories, so the actor type alone cannot choose one.
        case ActorType::Staff:
            throw platform::core::InvalidOperationError("Use GetStaffSkinRepository(StaffType staffType) instead");
    }
    // Sits after the switch and not in a default case, so a compiler can still warn about an
    // enumerator without a case.
    throw platform::core::ArgumentOutOfRangeError("actorType",
                                                  "No skins for actor type " +
                                                      std::to_string(static_cast<int>(actorType)));
}

std::shared_ptr<IActorSkinRepository> ActorSkinConfig::GetStaffSkinRepository(
    economy::staff::StaffType staffType) const {
    using economy::staff::StaffType;
    switch (staffType) {
        case StaffType::Waiter:
            return diningStaff_;
        case StaffType::Cleaner:
            return cleaningStaff_;
        case StaffType::Chef:
            return kitchenStaff_;
        case StaffType::Host:
            return hostStaff_;
    }
    throw platform::core::ArgumentOutOfRangeError("staffType",
                                                  "No skins for staff type " +
                                                      std::to_string(static_cast<int>(staffType)));
}

}  // namespace corvalla::actors::skins
