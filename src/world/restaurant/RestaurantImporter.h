#pragma once

#include <memory>

#include "platform/di/Dependencies.h"
#include "shell/design/InitialValuesEntity.h"
#include "shell/design/OpeningHoursEntity.h"
#include "world/restaurant/IRestaurantData.h"

namespace corvalla::world::restaurant {

// Reads row 0 of the opening hours and of the initial values on every call; nothing is cached.
// A table without rows throws DesignTableError on the first read: a broken configuration.
class RestaurantImporter final : public IRestaurantData {
public:
    using Interfaces = platform::di::Interfaces<IRestaurantData>;
    using Dependencies =
        platform::di::Deps<shell::design::OpeningHoursEntity, shell::design::InitialValuesEntity>;
    RestaurantImporter(std::shared_ptr<shell::design::OpeningHoursEntity> openingHours,
                       std::shared_ptr<shell::design::InitialValuesEntity> initialValues);

    double StartCashAmount() const override;
    double StartAtMinute() const override;
    int OpenAtMinute() const override;
    int CloseAtMinute() const override;
    int EntranceOpensAtMinutes() const override;
    int EntranceClosesAtMinutes() const override;

private:
    const shell::design::OpeningHoursEntity::Param& Hours() const;
    const shell::design::InitialValuesEntity::Param& Start() const;

    std::shared_ptr<shell::design::OpeningHoursEntity> openingHours_;
    std::shared_ptr<shell::design::InitialValuesEntity> initialValues_;
};

}  // namespace corvalla::world::restaurant
