/*
 * Keys the actor rows by type and checks each at construction, so a bad speed or wait time shows
 * up then and not when an actor first asks for it.
 */
#include "actors/data/ActorImporter.h"

#include <cmath>

#include <fmt/format.h>

#include "shell/design/DesignTableErrors.h"

namespace corvalla::actors::data {

ActorImporter::ActorImporter(const std::shared_ptr<shell::design::ActorEntity>& table) : rows_(*table) {
    for (const auto& [type, row] : rows_.ByKey()) {
        // NaN <= 0.0 is false, so isfinite has to catch it. A speed of 0 is refused, while a wait
        // time of 0 is allowed below.
        if (!std::isfinite(row.MoveSpeed) || row.MoveSpeed <= 0.0) {
            throw shell::design::DesignTableError(fmt::format(
                "Design table ActorEntity: MoveSpeed of actor type {} must be a number above 0.", type));
        }
        if (!std::isfinite(row.MaxWaitTimeSeconds) || row.MaxWaitTimeSeconds < 0.0) {
            throw shell::design::DesignTableError(fmt::format(
                "Design table ActorEntity: MaxWaitTimeSeconds of actor type {} must be a number of 0 or more.",
                type));
        }
    }
}

float ActorImporter::GetMoveSpeed(ActorType actorType) const {
    return static_cast<float>(rows_.Get(actorType).MoveSpeed);
}

float ActorImporter::GetMaxWaitTimeSeconds(ActorType actorType) const {
    return static_cast<float>(rows_.Get(actorType).MaxWaitTimeSeconds);
}

}  // namespace corvalla::actors::data
