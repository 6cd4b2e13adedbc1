/*
 * Copies the first row of the behaviour table at construction and refuses unusable durations
 * there, so the getters can return stored values without testing them again.
 */
#include "actors/data/ActorBehaviourImporter.h"

#include <cmath>
#include <string>

#include "shell/design/DesignTableErrors.h"

namespace corvalla::actors::data {

namespace {

const shell::design::ActorBehaviourEntity::Param& RowZero(const shell::design::ActorBehaviourEntity& table) {
    if (table.Params.empty()) {
        throw shell::design::DesignTableError("Design table ActorBehaviourEntity has no row.");
    }
    return table.Params.front();
}

// NaN needs the isfinite test, since NaN < 0.0 is false; 0 itself passes.
void RequireDuration(double value, const char* column) {
    if (!std::isfinite(value) || value < 0.0) {
        throw shell::design::DesignTableError(std::string("Design table ActorBehaviourEntity: ") + column +
                                              " must be a number of 0 or more.");
    }
}

}  // namespace

// row_ is declared before managerIdle_, so the range is built from the copied row; the checks run
// once both exist.
ActorBehaviourImporter::ActorBehaviourImporter(const std::shared_ptr<shell::design::ActorBehaviourEntity>& table)
    : row_(RowZero(*table)), managerIdle_(row_.ManagerIdleMinSeconds, row_.ManagerIdleMaxSeconds) {
    RequireDuration(row_.PostBillDelaySeconds, "PostBillDelaySeconds");
    RequireDuration(row_.ManagerIdleMinSeconds, "ManagerIdleMinSeconds");
    RequireDuration(row_.ManagerIdleMaxSeconds, "ManagerIdleMaxSeconds");
    if (!std::isfinite(row_.ToiletDecisionSuccessChance)) {
        throw shell::design::DesignTableError(
            "Design table ActorBehaviourEntity: ToiletDecisionSuccessChance must be a number.");
    }
    // Both ends are finite by now, so the comparison is reliable. Equal ends pass: 5 and 5 is
    // accepted, 6 and 5 is not.
    if (row_.ManagerIdleMinSeconds > row_.ManagerIdleMaxSeconds) {
        throw shell::design::DesignTableError(
            "Design table ActorBehaviourEntity: ManagerIdleMinSeconds lies above ManagerIdleMaxSeconds.");
    }
}

}  // namespace corvalla::actors::data
