#pragma once

namespace corvalla::presentation::effects {

// A floating cash text as its animation moves it: its height above its container (world
// units), its opacity (0 to 1) and its scale (1: as laid out).
class ICashGainText {
public:
    virtual ~ICashGainText() = default;
    virtual float LocalY() const = 0;
    virtual void SetLocalY(float localY) = 0;
    virtual float Alpha() const = 0;
    virtual void SetAlpha(float alpha) = 0;
    virtual float Scale() const = 0;
    virtual void SetScale(float scale) = 0;
};

}  // namespace corvalla::presentation::effects
