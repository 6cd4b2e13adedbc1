#pragma once

namespace corvalla::economy::time_skip {

// The night skip's minutes of the day.
class ITimeSkipData {
public:
    virtual ~ITimeSkipData() = default;

    virtual int AvailableFromMinute() const = 0;
    virtual int AvailableToMinute() const = 0;
    virtual int RemindAtMinute() const = 0;
    virtual int SkipToMinute() const = 0;
};

}  // namespace corvalla::economy::time_skip
