/*
 * Saves the game by turning it into JSON on the caller's thread and queueing the text with the
 * background file writer. Problems found before queueing reach the caller as exceptions, while a
 * failed disk write surfaces later through a callback that can only log it. Flush is the one place
 * that waits for the disk.
 */
#include "foundation/savegame/LocalSavegameFileWriter.h"

#include <exception>
#include <string>
#include <utility>

#include "foundation/logging/LoggerExtensions.h"
#include "foundation/savegame/SavegameFileError.h"
#include "platform/engine/FileSystem.h"

namespace corvalla::foundation::savegame {

using logging::LoggerExtensions;
using platform::engine::FileResult;
using platform::engine::FileSystem;

LocalSavegameFileWriter::LocalSavegameFileWriter(std::shared_ptr<ISavegameJsonParser> savegameJsonParser,
                                                 std::shared_ptr<ISavegamePathProvider> savegamePathProvider,
                                                 std::shared_ptr<platform::engine::BackgroundFileWriter> fileWriter,
                                                 std::shared_ptr<logging::ILogger> logger,
                                                 std::chrono::milliseconds flushTimeout)
    : savegameJsonParser_(std::move(savegameJsonParser)),
      savegamePathProvider_(std::move(savegamePathProvider)),
      fileWriter_(std::move(fileWriter)),
      logger_(std::move(logger)),
      flushTimeout_(flushTimeout) {}

void LocalSavegameFileWriter::WriteSavegame(const ISavegame& data) {
    const auto directory = savegamePathProvider_->GetDirectoryPath();
    const auto path = savegamePathProvider_->GetCompleteInternalPath();
    if (!FileSystem::Exists(directory)) {
        // A failure here leaves before the savegame is converted, so nothing is queued.
        if (auto made = FileSystem::CreateDirectories(directory); !made) {
            throw SavegameFileError(made.Error());
        }
    }
    std::string text = savegameJsonParser_->ToJson(data);
    // The callback captures its own share of the logger rather than this object, so it can still
    // log if the writer is destroyed before the disk answers.
    fileWriter_->Write(path, std::move(text), [logger = logger_](const FileResult<void>& written) {
        if (!written) {
            // WriteSavegame may have returned by now, so the error is wrapped as an exception
            // pointer for the log instead of being thrown.
            LoggerExtensions::Error(*logger, "The savegame couldn't be written; the file keeps its last saved state.",
                                    std::make_exception_ptr(SavegameFileError(written.Error())));
        }
    });
}

void LocalSavegameFileWriter::Flush() {
    // A false result is only logged, so the caller carries on as usual after a timeout.
    if (!fileWriter_->Flush(flushTimeout_)) {
        LoggerExtensions::Error(*logger_,
                                "The disk didn't finish writing the savegame within {0} ms; the write goes on "
                                "and the file keeps its last saved state until it ends.",
                                flushTimeout_.count());
    }
}

}  // namespace corvalla::foundation::savegame
