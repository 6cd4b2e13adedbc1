#pragma once

namespace corvalla::economy::stars {

class IStarsModifier {
public:
    virtual ~IStarsModifier() = default;
    // Adds the experience (a negative amount removes some), keeping the total within 0 and the
    // maximum.
    virtual void GainExperience(int experience) = 0;
};

}  // namespace corvalla::economy::stars
