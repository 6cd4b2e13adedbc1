#pragma once

namespace corvalla::actors {

// The kinds of actor: a guest group, a staff member, the VIP guest and the manager.
enum class ActorType : int {
    Customer = 0,
    Staff = 1,
    InstantCash = 2,
    Manager = 3,
};

}  // namespace corvalla::actors
