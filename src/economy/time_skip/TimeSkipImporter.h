#pragma once

#include <memory>

#include "economy/time_skip/ITimeSkipData.h"
#include "platform/di/Dependencies.h"
#include "shell/design/TimeSkipEntity.h"

namespace corvalla::economy::time_skip {

// ITimeSkipData from row 0 of TimeSkipEntity. A minute outside the day (0 to 1439) is refused with
// a DesignTableError naming the table and the column.
class TimeSkipImporter final : public ITimeSkipData {
public:
    using Interfaces = platform::di::Interfaces<ITimeSkipData>;
    using Dependencies = platform::di::Deps<shell::design::TimeSkipEntity>;
    explicit TimeSkipImporter(const std::shared_ptr<shell::design::TimeSkipEntity>& table);

    int AvailableFromMinute() const override { return param_.StartAtMinute; }
    int AvailableToMinute() const override { return param_.EndAtMinute; }
    int RemindAtMinute() const override { return param_.RemindAtMinute; }
    int SkipToMinute() const override { return param_.SkipToMinute; }

private:
    shell::design::TimeSkipEntity::Param param_;
};

}  // namespace corvalla::economy::time_skip
