/*
 * Serves start values and opening hours straight from two design tables. Each getter goes through
 * Initial or Hours to the first row, and nothing is copied or cached, so a getter reflects the row
 * as it is at the time of the call. Further rows are ignored.
 */
#pragma once

#include <memory>

#include "platform/di/Dependencies.h"
#include "shell/design/InitialValuesEntity.h"
#include "shell/design/OpeningHoursEntity.h"
#include "world/restaurant/IRestaurantData.h"

namespace corvalla::world::restaurant {

// IRestaurantData from row 0 of the InitialValues and OpeningHours tables, read on every call.
// A table without a row is refused at construction (DesignTableError).
class RestaurantImporter final : public IRestaurantData {
public:
    using Interfaces = platform::di::Interfaces<IRestaurantData>;
    using Dependencies =
        platform::di::Deps<shell::design::InitialValuesEntity, shell::design::OpeningHoursEntity>;
    RestaurantImporter(std::shared_ptr<shell::design::InitialValuesEntity> initialValues,
                       std::shared_ptr<shell::design::OpeningHoursEntity> openingHours);

    double StartCashAmount() const override { return Initial().StartCashAmount; }
    double StartAtMinute() const override { return static_cast<double>(Initial().StartAtMinute); }
    int OpenAtMinute() const override { return Hours().OpenAtMinute; }
    int CloseAtMinute() const override { return Hours().CloseAtMinute; }
    int EntranceOpensAtMinutes() const override { return Hours().EntranceOpensAtMinutes; }
    int EntranceClosesAtMinutes() const override { return Hours().EntranceClosesAtMinutes; }

private:
    // Calling front on an empty list is undefined. The constructor's check covers this only as
    // long as nobody empties Params afterwards; the same holds for Hours.
    const shell::design::InitialValuesEntity::Param& Initial() const {
        return initialValues_->Params.front();
    }
    const shell::design::OpeningHoursEntity::Param& Hours() const { return openingHours_->Params.front(); }

    // Shared with whoever else holds the table, so an edit made elsewhere shows up in the getters.
    std::shared_ptr<shell::design::InitialValuesEntity> initialValues_;
    std::shared_ptr<shell::design::OpeningHoursEntity> openingHours_;
};

}  // namespace corvalla::world::restaurant
