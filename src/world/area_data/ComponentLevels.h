#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "world/area_data/ComponentData.h"

namespace corvalla::world::area_data {

// The component rows of one design table by component id and level: the lookups and sums behind
// every area's component reader. Built once from the converted rows, in row order. Two rows for one
// component and level throw DuplicateKeyError; a table without a single level above 0 (an area that
// could never be upgraded, whose upgrade share would divide by 0) throws DesignTableError.
class ComponentLevels {
public:
    // ownerName names the reader in error messages (e.g. "KitchenImporter").
    ComponentLevels(std::string ownerName, const std::vector<ComponentData>& rows);

    const std::string& OwnerName() const { return ownerName_; }
    int AmountOfComponents() const { return static_cast<int>(components_.size()); }

    // The row of that level, or null for a level without a row; an unknown id throws
    // KeyNotFoundError "Component id {0} does not exist in {1}!".
    const ComponentData* TryAt(int componentId, int level) const;
    // As TryAt, and a missing level throws KeyNotFoundError
    // "Param does not exist for component id {0} at level {1} in {2}!".
    const ComponentData& At(int componentId, int level) const;
    // The position in the table of the row At gives.
    std::size_t RowIndexAt(int componentId, int level) const;

    int StartLevel(int componentId) const;
    int TotalLevels() const;
    int TotalExperience() const;
    // The sum over the components of the highest value any of their levels gives: the most the
    // area's effect can reach.
    double HighestValueSum() const;

private:
    struct Level {
        ComponentData data;
        std::size_t rowIndex = 0;
    };
    struct Component {
        int id = 0;
        std::map<int, Level> levels;
        int lastRowLevel = 0;  // the level of the component's last row in row order
    };

    const Component& Find(int componentId) const;
    const Level& LevelAt(int componentId, int level) const;

    std::string ownerName_;
    std::vector<Component> components_;  // in order of first appearance
};

}  // namespace corvalla::world::area_data

namespace corvalla::world::area_data {

// For areas whose summed value is a share of time saved (lobby, cleaning room): the duration is
// (1 - sum) x base, so a table whose highest values add up to 1 or more would bring it to 0 or
// below. Throws DesignTableError naming the reader and the duration.
void RefuseSharesReachingOne(const ComponentLevels& levels, const char* durationName);

}  // namespace corvalla::world::area_data
