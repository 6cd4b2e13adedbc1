#pragma once

#include <memory>

#include "actors/data/IActorData.h"
#include "platform/di/Dependencies.h"
#include "shell/design/ActorEntity.h"
#include "shell/design/KeyedRows.h"

namespace corvalla::actors::data {

// IActorData from the ActorEntity rows, one per ActorType. Two rows of one type are refused at
// construction (DuplicateKeyError), and so is a speed that is not above 0 or a patience below 0
// or not finite (DesignTableError naming the table and column); a type without a row throws
// KeyNotFoundError when asked.
class ActorImporter final : public IActorData {
public:
    using Interfaces = platform::di::Interfaces<IActorData>;
    using Dependencies = platform::di::Deps<shell::design::ActorEntity>;
    explicit ActorImporter(const std::shared_ptr<shell::design::ActorEntity>& table);

    float GetMoveSpeed(ActorType actorType) const override;
    float GetMaxWaitTimeSeconds(ActorType actorType) const override;

private:
    shell::design::KeyedRows<shell::design::ActorEntity> rows_;
};

}  // namespace corvalla::actors::data
