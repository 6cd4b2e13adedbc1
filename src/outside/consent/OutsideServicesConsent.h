#pragma once

namespace corvalla::outside::consent {

// What the consent gate decided for this run: whether the outside services (crash reporting,
// attribution, advertising id, social network, telemetry) may start. They may once the player has
// accepted, on this start or an earlier one; a headless run without a stored consent runs the game
// with all of them off.
class OutsideServicesConsent {
public:
    explicit OutsideServicesConsent(bool allowed) : allowed_(allowed) {}
    bool Allowed() const { return allowed_; }

private:
    bool allowed_;
};

}  // namespace corvalla::outside::consent
