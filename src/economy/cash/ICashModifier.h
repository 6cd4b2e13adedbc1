#pragma once

namespace corvalla::economy::cash {

// Every income and every payment of the game goes through these two commands.
class ICashModifier {
public:
    virtual ~ICashModifier() = default;

    // Adds max(0, amount). A non-finite amount is refused and logged.
    virtual void Add(double amount) = 0;
    // Deducts max(0, amount) when the cash covers it and tells whether it did; nothing changes
    // otherwise. A non-finite amount is refused and logged (false).
    virtual bool TryDeduct(double amount) = 0;
};

}  // namespace corvalla::economy::cash
