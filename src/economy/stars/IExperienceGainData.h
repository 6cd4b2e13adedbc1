#pragma once

namespace corvalla::economy::stars {

// The star experience an area's components grant.
class IExperienceGainData {
public:
    virtual ~IExperienceGainData() = default;

    virtual int ExperienceGainForComponentAtLevel(int componentId, int level) const = 0;
    virtual int TotalExperienceGain() const = 0;
};

}  // namespace corvalla::economy::stars
