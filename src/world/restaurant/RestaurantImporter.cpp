/*
 * Checks both design tables before the importer can be used, so that its getters may read the
 * first row without testing for it.
 */
#include "world/restaurant/RestaurantImporter.h"

#include <string>
#include <utility>

#include "platform/core/Errors.h"
#include "shell/design/DesignTableErrors.h"

namespace corvalla::world::restaurant {

namespace {

// Tells a missing table (ArgumentNullError with the parameter's name) from an empty one
// (DesignTableError with the table's name). The null test must come first, since the second test
// dereferences the table.
template <typename TTable>
void RequireFirstRow(const std::shared_ptr<TTable>& table, const char* parameter) {
    if (!table) {
        throw platform::core::ArgumentNullError(parameter);
    }
    if (table->Params.empty()) {
        throw shell::design::DesignTableError("RestaurantImporter: design table " +
                                              std::string(TTable::Name) + " has no row.");
    }
}

}  // namespace

RestaurantImporter::RestaurantImporter(std::shared_ptr<shell::design::InitialValuesEntity> initialValues,
                                       std::shared_ptr<shell::design::OpeningHoursEntity> openingHours)
    : initialValues_(std::move(initialValues)), openingHours_(std::move(openingHours)) {
    RequireFirstRow(initialValues_, "initialValues");
    RequireFirstRow(openingHours_, "openingHours");
}

}  // namespace corvalla::world::restaurant
