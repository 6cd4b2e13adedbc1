#pragma once

#include <map>
#include <memory>

#include "economy/idle_cash/ICustomerThroughputData.h"
#include "economy/idle_cash/IIdleEarningFactorData.h"
#include "economy/idle_cash/IIdleTimeData.h"
#include "platform/di/Dependencies.h"
#include "shell/design/CustomerThroughputEntity.h"
#include "shell/design/IdleEarningFactorsEntity.h"
#include "shell/design/IdleTimeEntity.h"

namespace corvalla::economy::idle_cash {

// The idle-cash design values: row 0 of IdleTimeEntity and of CustomerThroughputEntity, and the
// earning factor of every star rating. Refused with a DesignTableError naming the table and the
// column: an empty table; a walking time or a MaxIdleSeconds that is not finite or not above 0;
// a negative MinIdleSeconds or one not below MaxIdleSeconds; a MaxIdleSeconds above
// MaxSupportedIdleSeconds (the clock turns idle seconds into game time and back, which must not
// overflow); a star rating listed twice, a rating of 0 to 5 without a row, or a factor that is
// negative or not finite.
class IdleImporter final : public IIdleTimeData,
                           public ICustomerThroughputData,
                           public IIdleEarningFactorData {
public:
    // One year.
    static constexpr double MaxSupportedIdleSeconds = 365.0 * 24.0 * 3600.0;

    using Interfaces =
        platform::di::Interfaces<IIdleTimeData, ICustomerThroughputData, IIdleEarningFactorData>;
    using Dependencies =
        platform::di::Deps<shell::design::IdleTimeEntity, shell::design::CustomerThroughputEntity,
                           shell::design::IdleEarningFactorsEntity>;
    IdleImporter(const std::shared_ptr<shell::design::IdleTimeEntity>& idleTime,
                 const std::shared_ptr<shell::design::CustomerThroughputEntity>& customerThroughput,
                 const std::shared_ptr<shell::design::IdleEarningFactorsEntity>& idleEarningFactors);

    double MinIdleSeconds() const override { return idleTimeEntityParam_.MinIdleSeconds; }
    double MaxIdleSeconds() const override { return idleTimeEntityParam_.MaxIdleSeconds; }
    double WaiterWalkTimeSeconds() const override {
        return customerThroughputEntityParam_.WaiterWalkTimeSeconds;
    }
    double CustomerWalkTimeSeconds() const override {
        return customerThroughputEntityParam_.CustomerWalkTimeSeconds;
    }
    double GetFactorByStarLevel(int stars) const override;

private:
    shell::design::IdleTimeEntity::Param idleTimeEntityParam_;
    shell::design::CustomerThroughputEntity::Param customerThroughputEntityParam_;
    std::map<int, double> idleEarningFactors_;
};

}  // namespace corvalla::economy::idle_cash
