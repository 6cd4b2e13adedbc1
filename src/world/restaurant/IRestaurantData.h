#pragma once

namespace corvalla::world::restaurant {

// A new game's start values and the opening hours, from row 0 of the InitialValues and
// OpeningHours design tables.
class IRestaurantData {
public:
    virtual ~IRestaurantData() = default;

    virtual double StartCashAmount() const = 0;
    // The minute of the day a new game's clock starts at.
    virtual double StartAtMinute() const = 0;
    virtual int OpenAtMinute() const = 0;
    virtual int CloseAtMinute() const = 0;
    virtual int EntranceOpensAtMinutes() const = 0;
    virtual int EntranceClosesAtMinutes() const = 0;
};

}  // namespace corvalla::world::restaurant
