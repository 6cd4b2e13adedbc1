#pragma once

#include <chrono>
#include <memory>

#include "foundation/logging/ILogger.h"
#include "foundation/savegame/ISavegameFileWriter.h"
#include "foundation/savegame/ISavegameJsonParser.h"
#include "foundation/savegame/ISavegamePathProvider.h"
#include "platform/di/Dependencies.h"
#include "platform/engine/BackgroundFileWriter.h"

namespace corvalla::foundation::savegame {

// Writes the whole savegame file at each save. The savegame is turned into text at once, on the
// calling thread, so the file holds exactly the state of that moment; the file is then replaced
// by the background file writer, off the frame: the text goes to a temporary file beside the
// savegame, is flushed to disk and renamed over the old file, so a crash, kill or power loss at
// any moment leaves the old savegame or the new one, never a torn one. A save asked for while an
// earlier one still waits replaces it (the latest state wins).
//
// Creates the savegame directory when it is missing. Throws SavegameFileError when the directory
// cannot be made, and the parser's errors when the savegame cannot be written faithfully; a disk
// that refuses the file itself is logged at Error when the write comes back. The file keeps its
// previous content in every such case. Nothing is retried here.
class LocalSavegameFileWriter final : public ISavegameFileWriter {
public:
    using Interfaces = platform::di::Interfaces<ISavegameFileWriter>;
    using Dependencies = platform::di::Deps<ISavegameJsonParser, ISavegamePathProvider,
                                            platform::engine::BackgroundFileWriter, logging::ILogger>;

    // How long Flush waits for the disk unless told otherwise.
    static constexpr std::chrono::milliseconds kFlushTimeout{2000};

    LocalSavegameFileWriter(std::shared_ptr<ISavegameJsonParser> savegameJsonParser,
                            std::shared_ptr<ISavegamePathProvider> savegamePathProvider,
                            std::shared_ptr<platform::engine::BackgroundFileWriter> fileWriter,
                            std::shared_ptr<logging::ILogger> logger,
                            std::chrono::milliseconds flushTimeout = kFlushTimeout);

    void WriteSavegame(const ISavegame& data) override;
    // Waits up to the flush timeout for the writes asked so far, logging the failed ones; a disk
    // that does not answer in that time is logged at Error (the write goes on behind).
    void Flush() override;

private:
    std::shared_ptr<ISavegameJsonParser> savegameJsonParser_;
    std::shared_ptr<ISavegamePathProvider> savegamePathProvider_;
    std::shared_ptr<platform::engine::BackgroundFileWriter> fileWriter_;
    std::shared_ptr<logging::ILogger> logger_;
    std::chrono::milliseconds flushTimeout_;
};

}  // namespace corvalla::foundation::savegame
