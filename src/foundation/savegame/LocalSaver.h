#pragma once

#include <memory>

#include "foundation/savegame/ISavegameFileWriter.h"
#include "foundation/savegame/ISavegameSaver.h"
#include "platform/di/Dependencies.h"

namespace corvalla::foundation::savegame {

// Saves to the local savegame file every saveIntervalInSeconds (and whenever asked).
class LocalSaver final : public ISavegameSaver {
public:
    using Interfaces = platform::di::Interfaces<ISavegameSaver>;
    using Dependencies = platform::di::Deps<ISavegameFileWriter, platform::di::Arg<int>>;

    // Throws core::ArgumentOutOfRangeError for an interval below one second.
    LocalSaver(std::shared_ptr<ISavegameFileWriter> writer, int saveIntervalInSeconds);

    void Save(const ISavegame& data) override { writer_->WriteSavegame(data); }
    platform::time::TimeSpan Interval() const override { return interval_; }
    void Flush() override { writer_->Flush(); }

private:
    std::shared_ptr<ISavegameFileWriter> writer_;
    platform::time::TimeSpan interval_;
};

}  // namespace corvalla::foundation::savegame
