#pragma once

namespace corvalla::world::night {

// The dressing's night lights (lamps, glows, lit windows), faded together.
class INightLightsView {
public:
    virtual ~INightLightsView() = default;
    virtual float Alpha() const = 0;
    // Sets every light's alpha, keeping its colour.
    virtual void SetAlpha(float alpha) = 0;
};

}  // namespace corvalla::world::night
