#include "economy/stats/StatValueExtensions.h"

#include "economy/stats/StatTypeExtensions.h"
#include "shell/services/localization/LocalizationService.h"

namespace corvalla::economy::stats {

std::string StatValueExtensions::GetSuffix(const IStatValue& stat) {
    StatTypeExtensions::GetValueType(stat.StatType());
    return "/" + shell::services::localization::LocalizationService::SuffixSecond();
}

}  // namespace corvalla::economy::stats
