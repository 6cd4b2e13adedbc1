#pragma once

#include <string>
#include <vector>

#include "platform/core/Errors.h"
#include "world/AreaType.h"
#include "world/area_data/ComponentData.h"
#include "world/area_data/ComponentLevels.h"
#include "world/area_data/IExperienceGainData.h"
#include "world/area_data/IUpgradeableComponentsData.h"

namespace corvalla::world::area_data {

// The reader of one area's component table (TTable: KitchenEntity, LobbyEntity, ...). A subclass
// passes its table and the mapping of its row type onto ComponentData; the rows are read once, in
// the constructor, and never change. See IUpgradeableComponentsData for the rules and errors.
template <class TTable>
class AbstractRoomImporter : public virtual IUpgradeableComponentsData, public virtual IExperienceGainData {
public:
    using Param = typename TTable::Param;
    using ConvertFn = ComponentData (*)(const Param&);

    int AmountOfComponents() const override { return levels_.AmountOfComponents(); }
    double GetUpgradeCost(int componentId, int level) const override {
        return levels_.At(componentId, level).UpgradeCost;
    }
    bool HasLevel(int componentId, int level) const override {
        return levels_.TryAt(componentId, level) != nullptr;
    }
    double GetValueAtLevel(int componentId, int currentLevel) const override {
        return levels_.At(componentId, currentLevel).ValueIncrease;
    }
    int GetStartLevel(int componentId) const override { return levels_.StartLevel(componentId); }
    int GetPowerConsumption(int componentId, int level) const override {
        return levels_.At(componentId, level).PowerConsumption;
    }
    int GetTotalLevels() const override { return levels_.TotalLevels(); }
    bool RequiresPower(AreaType areaId) const override {
        const int value = static_cast<int>(areaId);
        if (value < 1 || value > 9) {
            throw platform::core::ArgumentOutOfRangeError("areaId");
        }
        return areaId != AreaType::Power;
    }

    int ExperienceGainForComponentAtLevel(int componentId, int level) const override {
        return levels_.At(componentId, level).ExperienceGain;
    }
    int TotalExperienceGain() const override { return levels_.TotalExperience(); }

    // The converted row and the design row of a component's level. The Get forms throw for a
    // missing level; the TryGet forms return false. Both throw for an unknown component id.
    const ComponentData& GetComponentDataAtLevel(int componentId, int level) const {
        return levels_.At(componentId, level);
    }
    bool TryGetComponentDataAtLevel(int componentId, int level, ComponentData& data) const {
        const ComponentData* found = levels_.TryAt(componentId, level);
        if (found) {
            data = *found;
        }
        return found != nullptr;
    }
    const Param& GetComponentParamAtLevel(int componentId, int level) const {
        return params_[levels_.RowIndexAt(componentId, level)];
    }
    bool TryGetComponentParamAtLevel(int componentId, int level, Param& param) const {
        if (!levels_.TryAt(componentId, level)) {
            return false;
        }
        param = GetComponentParamAtLevel(componentId, level);
        return true;
    }

protected:
    AbstractRoomImporter(std::string className, const TTable& table, ConvertFn convert)
        : params_(table.Params), levels_(std::move(className), Convert(table, convert)) {}

    const ComponentLevels& Levels() const { return levels_; }

private:
    static std::vector<ComponentData> Convert(const TTable& table, ConvertFn convert) {
        std::vector<ComponentData> rows;
        rows.reserve(table.Params.size());
        for (const auto& param : table.Params) {
            rows.push_back(convert(param));
        }
        return rows;
    }

    std::vector<Param> params_;
    ComponentLevels levels_;
};

}  // namespace corvalla::world::area_data
