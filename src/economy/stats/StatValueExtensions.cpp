#include "economy/stats/StatValueExtensions.h"

#include "economy/stats/StatTypeExtensions.h"
#include "shell/services/localization/LocalizationService.h"

namespace corvalla::economy::stats {

std::string StatValueExtensions::GetSuffix(const IStatValue& stat) {
    StatTypeExtensions::GetValueType(stat.StatType());
    // Appended rather than "/" + text: g++ 12 at -O3 sees an overlap in the latter that is not there.
    std::string suffix = "/";
    suffix += shell::services::localization::LocalizationService::SuffixSecond();
    return suffix;
}

}  // namespace corvalla::economy::stats
