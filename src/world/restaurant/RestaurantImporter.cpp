#include "world/restaurant/RestaurantImporter.h"

#include "platform/core/Errors.h"
#include "shell/design/DesignTableRows.h"

namespace corvalla::world::restaurant {

RestaurantImporter::RestaurantImporter(std::shared_ptr<shell::design::OpeningHoursEntity> openingHours,
                                       std::shared_ptr<shell::design::InitialValuesEntity> initialValues)
    : openingHours_(std::move(openingHours)), initialValues_(std::move(initialValues)) {
    if (!openingHours_) {
        throw platform::core::ArgumentNullError("openingHours");
    }
    if (!initialValues_) {
        throw platform::core::ArgumentNullError("initialValues");
    }
}

const shell::design::OpeningHoursEntity::Param& RestaurantImporter::Hours() const {
    return shell::design::FirstRow(*openingHours_);
}

const shell::design::InitialValuesEntity::Param& RestaurantImporter::Start() const {
    return shell::design::FirstRow(*initialValues_);
}

double RestaurantImporter::StartCashAmount() const {
    return Start().StartCashAmount;
}
double RestaurantImporter::StartAtMinute() const {
    return static_cast<double>(Start().StartAtMinute);
}
int RestaurantImporter::OpenAtMinute() const {
    return Hours().OpenAtMinute;
}
int RestaurantImporter::CloseAtMinute() const {
    return Hours().CloseAtMinute;
}
int RestaurantImporter::EntranceOpensAtMinutes() const {
    return Hours().EntranceOpensAtMinutes;
}
int RestaurantImporter::EntranceClosesAtMinutes() const {
    return Hours().EntranceClosesAtMinutes;
}

}  // namespace corvalla::world::restaurant
