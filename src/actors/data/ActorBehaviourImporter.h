#pragma once

#include <memory>

#include "actors/data/IActorBehaviourData.h"
#include "platform/di/Dependencies.h"
#include "shell/design/ActorBehaviourEntity.h"

namespace corvalla::actors::data {

// IActorBehaviourData from row 0 of ActorBehaviourEntity. A table without a row, a negative or
// non-finite delay or idle time, or an idle range whose minimum lies above its maximum is refused
// at construction (DesignTableError naming the table and column).
class ActorBehaviourImporter final : public IActorBehaviourData {
public:
    using Interfaces = platform::di::Interfaces<IActorBehaviourData>;
    using Dependencies = platform::di::Deps<shell::design::ActorBehaviourEntity>;
    explicit ActorBehaviourImporter(const std::shared_ptr<shell::design::ActorBehaviourEntity>& table);

    double PostBillDelaySeconds() const override { return row_.PostBillDelaySeconds; }
    double ToiletDecisionSuccessChance() const override { return row_.ToiletDecisionSuccessChance; }
    const foundation::extensions::Range<double>& ManagerIdleTimeRangeSeconds() const override {
        return managerIdle_;
    }

private:
    shell::design::ActorBehaviourEntity::Param row_;
    foundation::extensions::Range<double> managerIdle_;
};

}  // namespace corvalla::actors::data
