#pragma once

namespace corvalla::economy::idle_cash {

// How much time away counts, in real seconds.
class IIdleTimeData {
public:
    virtual ~IIdleTimeData() = default;

    // Time away must be strictly longer than this to count.
    virtual double MinIdleSeconds() const = 0;
    // The most idle time ever stored.
    virtual double MaxIdleSeconds() const = 0;
};

}  // namespace corvalla::economy::idle_cash
