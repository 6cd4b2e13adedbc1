#pragma once

namespace corvalla::world::area_data {

// The star experience an area's components grant. Implemented by every component reader; the
// star rating sums TotalExperienceGain over all of them.
class IExperienceGainData {
public:
    virtual ~IExperienceGainData() = default;

    // The experience granted on reaching that level. Throws KeyNotFoundError for an unknown
    // component id or level.
    virtual int ExperienceGainForComponentAtLevel(int componentId, int level) const = 0;
    // The experience of every level of every component (tables: times the most tables of the type).
    virtual int TotalExperienceGain() const = 0;
};

}  // namespace corvalla::world::area_data
