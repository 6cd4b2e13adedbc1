/*
 * Indexes an area's design rows by component id and level, and answers lookups, start levels and
 * totals from that index. The constructor groups the rows and throws for a table it cannot accept;
 * the other methods only read. Lookups go through Find, which throws for an unknown id. For a
 * missing level, At and RowIndexAt throw by way of LevelAt, while TryAt returns null.
 */
#include "world/area_data/ComponentLevels.h"

#include <fmt/format.h>

#include <algorithm>

#include "shell/design/DesignTableErrors.h"

namespace corvalla::world::area_data {

using shell::design::DesignTableError;
using shell::design::DuplicateKeyError;
using shell::design::KeyNotFoundError;

ComponentLevels::ComponentLevels(std::string ownerName, const std::vector<ComponentData>& rows)
    : ownerName_(std::move(ownerName)) {
    for (std::size_t index = 0; index < rows.size(); ++index) {
        const ComponentData& row = rows[index];
        auto component = std::find_if(components_.begin(), components_.end(),
                                      [&](const Component& c) { return c.id == row.ComponentId; });
        if (component == components_.end()) {
            components_.push_back(Component{row.ComponentId, {}, row.Level});
            component = std::prev(components_.end());
        }
        // The row's index is stored beside its data so that RowIndexAt can lead back to the
        // unconverted design row.
        if (!component->levels.emplace(row.Level, Level{row, index}).second) {
            throw DuplicateKeyError(fmt::format("{}: component id {} has more than one row for level {}.",
                                                ownerName_, row.ComponentId, row.Level));
        }
        // Keeps the level of the last row in table order, not the highest one: rows for levels 0,
        // 1, 2 leave 2, but 0, 2, 1 leave 1. TotalLevels adds up these numbers.
        component->lastRowLevel = row.Level;
    }
    // An empty table ends here too, since its total is 0.
    if (TotalLevels() <= 0) {
        throw DesignTableError(fmt::format(
            "{}: no component has a level above 0, so the area could never be upgraded.", ownerName_));
    }
}

const ComponentLevels::Component& ComponentLevels::Find(int componentId) const {
    for (const auto& component : components_) {
        if (component.id == componentId) {
            return component;
        }
    }
    throw KeyNotFoundError(fmt::format("Component id {0} does not exist in {1}!", componentId, ownerName_));
}

const ComponentLevels::Level& ComponentLevels::LevelAt(int componentId, int level) const {
    const auto& levels = Find(componentId).levels;
    auto found = levels.find(level);
    if (found == levels.end()) {
        throw KeyNotFoundError(fmt::format("Param does not exist for component id {0} at level {1} in {2}!",
                                           componentId, level, ownerName_));
    }
    return found->second;
}

// The pointer leads into this object's own storage, so it must not outlive the object.
const ComponentData* ComponentLevels::TryAt(int componentId, int level) const {
    const auto& levels = Find(componentId).levels;
    auto found = levels.find(level);
    return found == levels.end() ? nullptr : &found->second.data;
}

const ComponentData& ComponentLevels::At(int componentId, int level) const {
    return LevelAt(componentId, level).data;
}

std::size_t ComponentLevels::RowIndexAt(int componentId, int level) const {
    return LevelAt(componentId, level).rowIndex;
}

// Climbs from level 0 as long as the next level has a row and costs nothing. Costs of 0, 0, 50 for
// levels 0, 1, 2 give 1. The result is -1 when level 0 is missing or has a cost.
int ComponentLevels::StartLevel(int componentId) const {
    const auto& levels = Find(componentId).levels;
    int result = -1;
    for (;;) {
        auto next = levels.find(result + 1);
        if (next == levels.end() || next->second.data.UpgradeCost > 0.0) {
            return result;
        }
        ++result;
    }
}

int ComponentLevels::TotalLevels() const {
    int total = 0;
    for (const auto& component : components_) {
        total += component.lastRowLevel;
    }
    return total;
}

int ComponentLevels::TotalExperience() const {
    int total = 0;
    for (const auto& component : components_) {
        for (const auto& [level, entry] : component.levels) {
            total += entry.data.ExperienceGain;
        }
    }
    return total;
}

double ComponentLevels::HighestValueSum() const {
    double sum = 0.0;
    for (const auto& component : components_) {
        // Reading the first level is valid because a component is added together with its first
        // row. Starting from a real value instead of 0 keeps the result right when the values are
        // all negative.
        double highest = component.levels.begin()->second.data.ValueIncrease;
        for (const auto& [level, entry] : component.levels) {
            highest = std::max(highest, entry.data.ValueIncrease);
        }
        sum += highest;
    }
    return sum;
}

}  // namespace corvalla::world::area_data

namespace corvalla::world::area_data {

void RefuseSharesReachingOne(const ComponentLevels& levels, const char* durationName) {
    const double sum = levels.HighestValueSum();
    // Highest values of 0.5 and 0.3 add up to 0.8 and pass; 0.5 and 0.5 reach 1 and are refused.
    // The negated form also refuses a sum that is not a number.
    if (!(sum < 1.0)) {
        throw DesignTableError(
            fmt::format("{}: the components' highest values add up to {}; the {} would be 0 or less. "
                        "Their sum must stay below 1.",
                        levels.OwnerName(), sum, durationName));
    }
}

}  // namespace corvalla::world::area_data
