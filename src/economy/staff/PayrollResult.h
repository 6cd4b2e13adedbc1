#pragma once

#include "economy/staff/StaffType.h"

namespace corvalla::economy::staff {

// One staff type's wage for one day.
struct PayrollResult {
    staff::StaffType StaffType;
    // The day's bill when the payment began: daily wage x hired (0 for a wage of 0 or less).
    double TotalWages = 0.0;
    // What the cash actually paid.
    double TotalWagesPayed = 0.0;
    // How many of the type quit.
    int StaffFiredAmount = 0;
};

}  // namespace corvalla::economy::staff
