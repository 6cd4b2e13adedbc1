#pragma once

#include "economy/stats/StatType.h"
#include "economy/stats/StatValueType.h"
#include "platform/core/Errors.h"

namespace corvalla::economy::stats {

namespace StatTypeExtensions {

// TotalCashPerSec is a Velocity; another value throws ArgumentOutOfRangeError naming "stat".
inline StatValueType GetValueType(StatType stat) {
    switch (stat) {
        case StatType::TotalCashPerSec:
            return StatValueType::Velocity;
    }
    throw platform::core::ArgumentOutOfRangeError("stat");
}

}  // namespace StatTypeExtensions

}  // namespace corvalla::economy::stats
