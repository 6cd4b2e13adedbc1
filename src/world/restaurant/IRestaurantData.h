#pragma once

namespace corvalla::world::restaurant {

// The restaurant's hours and a new game's start values, from row 0 of the design tables.
class IRestaurantData {
public:
    virtual ~IRestaurantData() = default;

    virtual double StartCashAmount() const = 0;
    virtual double StartAtMinute() const = 0;
    // Minutes of the day, 0 to 1440.
    virtual int OpenAtMinute() const = 0;
    virtual int CloseAtMinute() const = 0;
    virtual int EntranceOpensAtMinutes() const = 0;
    virtual int EntranceClosesAtMinutes() const = 0;
};

}  // namespace corvalla::world::restaurant
