/*
 * Decides what the game starts with: the loaded savegame, a new game, or an exception that stops
 * the start. Local and text loads share Finish, which passes the chain's JSON to the factory and
 * sorts the failures; its flag enables the steps that concern the file on disk. For a local load a
 * missing file is normal, an unreadable file is fatal, and bad content is logged and archived
 * before a new game replaces it. The helpers tell these cases apart by the exception stored in the
 * load error.
 */
#include "shell/savegame/SavegameLoaderService.h"

#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <utility>

#include "foundation/promises/Promise.h"
#include "foundation/logging/LoggerExtensions.h"
#include "foundation/savegame/LoadError.h"
#include "foundation/savegame/LoadErrorLog.h"
#include "foundation/savegame/SavegameFileError.h"
#include "platform/core/Errors.h"
#include "platform/engine/FileSystem.h"
#include "shell/savegame/SavegameFileUnreadableError.h"

namespace corvalla::shell::savegame {

using foundation::promises::Promise;
using foundation::savegame::LoadErrorPtr;
using foundation::savegame::SavegameJsonObject;
using platform::core::RequireNotNull;

namespace {

// Why an existing savegame file could not be read at all, or nothing when the error is about its
// content, or the file is simply not there (a first start).
std::optional<std::string> CannotReadReason(const foundation::savegame::ILoadError& error) {
    // An error of another type, or one without a stored exception, says nothing about the file
    // system, so it counts as a content problem.
    const auto* loadError = dynamic_cast<const foundation::savegame::LoadError*>(&error);
    if (!loadError || !loadError->Exception()) {
        return std::nullopt;
    }
    try {
        // Rethrowing is how the type held by an exception_ptr can be examined; the throw does not
        // leave this function.
        std::rethrow_exception(loadError->Exception());
    } catch (const foundation::savegame::SavegameFileError& fileError) {
        const auto& code = fileError.Code();
        // With a permission error, for example, neither code matches and the text below is
        // returned, which makes LoadLocal throw. With file_too_large nothing is returned, so the
        // file is logged and archived like other bad content.
        if (code == std::errc::no_such_file_or_directory || code == std::errc::file_too_large) {
            return std::nullopt;  // a first start; a file too large is content that is not ours
        }
        return std::string(fileError.what()) +
               ". The savegame is left as it is; the game starts once it can be read.";
    } catch (...) {
        return std::nullopt;
    }
}

// Whether the load failed only because there is no savegame file yet.
bool IsFirstStart(const foundation::savegame::ILoadError& error) {
    const auto* loadError = dynamic_cast<const foundation::savegame::LoadError*>(&error);
    if (!loadError || !loadError->Exception()) {
        return false;
    }
    try {
        std::rethrow_exception(loadError->Exception());
    } catch (const foundation::savegame::SavegameFileError& fileError) {
        // Differs from CannotReadReason, which gives the same empty answer for a missing file and
        // for bad content.
        return fileError.Code() == std::errc::no_such_file_or_directory;
    } catch (...) {
        return false;
    }
}

}  // namespace

SavegameLoaderService::SavegameLoaderService(
    std::shared_ptr<foundation::savegame::ISavegameLoader> loader,
    std::shared_ptr<foundation::savegame::ISavegameFetcher> localFetcher,
    std::shared_ptr<foundation::savegame::ITextSavegameFetcher> textSavegameFetcher,
    std::shared_ptr<ISavegameFactory> savegameFactory, std::shared_ptr<foundation::logging::ILogger> logger,
    std::shared_ptr<foundation::savegame::ISavegamePathProvider> pathProvider,
    std::shared_ptr<IUnreadableSavegameArchive> archive)
    : loader_(std::move(loader)),
      localFetcher_(std::move(localFetcher)),
      textSavegameFetcher_(std::move(textSavegameFetcher)),
      savegameFactory_(std::move(savegameFactory)),
      logger_(std::move(logger)),
      pathProvider_(std::move(pathProvider)),
      archive_(std::move(archive)) {}

std::shared_ptr<Savegame> SavegameLoaderService::CreateNew() {
    return savegameFactory_->CreateNew();
}

std::shared_ptr<Savegame> SavegameLoaderService::LoadLocal() {
    auto savegame = Finish(loader_->LoadSavegame(*localFetcher_), true);
    // Reached after a new game as well, but not when Finish throws: with an unreadable savegame
    // the staged file stays where it is.
    RemoveInterruptedSave();
    return savegame;
}

void SavegameLoaderService::RemoveInterruptedSave() {
    // The savegame has been read, so whatever an interrupted save left staged is of no more use.
    const auto staged =
        platform::engine::FileSystem::TemporaryPathFor(pathProvider_->GetCompleteInternalPath());
    std::error_code error;
    // symlink_status does not follow links, so a link at this path is left alone. A missing file,
    // the usual case, is not a regular file either and ends here quietly; the error code only
    // keeps the call from throwing.
    if (!std::filesystem::is_regular_file(std::filesystem::symlink_status(staged, error))) {
        return;
    }
    // A failed delete is only a warning, because the savegame itself has already been loaded.
    if (const auto removed = platform::engine::FileSystem::Delete(staged); !removed) {
        foundation::logging::LoggerExtensions::Warning(
            *logger_, "The file of an interrupted save could not be removed: {0}", removed.Error().message);
        return;
    }
    foundation::logging::LoggerExtensions::Info(*logger_, "Removed \"{0}\", left by an interrupted save.",
                                                staged.string());
}

std::shared_ptr<Savegame> SavegameLoaderService::LoadFromText(const std::string& savegameText) {
    // The text does not come from the savegame file, so a failure is logged and gives a new game
    // without touching the file.
    return Finish(loader_->LoadSavegame(*textSavegameFetcher_, savegameText), false);
}

std::shared_ptr<Savegame> SavegameLoaderService::Finish(
    const foundation::savegame::LoadPromise<SavegameJsonObject>& loaded, bool localFile) {
    // A rejection by the load chain and one by the factory both arrive at the error callback
    // below.
    auto created = Promise::ThenContinueWith(
        loaded, [this](const SavegameJsonObject& json) { return savegameFactory_->Create(json); });
    // Every step is synchronous, so the outcome is known when Then returns.
    LoadedSavegame result;
    std::optional<std::string> cannotRead;
    // The callbacks write to locals by reference, which is valid only because they run before this
    // function returns.
    created->Then([&result](const LoadedSavegame& value) { result = value; },
                  [&](const LoadErrorPtr& error) {
                      // Must come before the other cases: CannotReadReason returns nothing for a
                      // missing file, so a first start would otherwise be logged as an error and
                      // sent to the archive.
                      if (localFile && IsFirstStart(*error)) {
                          foundation::logging::LoggerExtensions::Info(
                              *logger_, "No savegame at \"{0}\" yet: a new game starts.",
                              pathProvider_->GetCompleteInternalPath().string());
                          return;
                      }
                      // Assigns and tests in one step. The reason is only stored here, and the
                      // exception is thrown after Then has returned.
                      if (localFile && (cannotRead = CannotReadReason(*error))) {
                          return;
                      }
                      foundation::savegame::LoadErrorLog::Write(*logger_, *error);
                      // Moves the file away before the new game is returned, so a later save
                      // cannot overwrite the old content.
                      if (localFile) {
                          archive_->MoveAside(pathProvider_->GetCompleteInternalPath());
                      }
                  });
    if (cannotRead) {
        throw SavegameFileUnreadableError(*cannotRead);
    }
    // Still null after a rejection, which leads to the new game below.
    if (result.savegame) {
        ReportRepairs(result, localFile);
        return result.savegame;
    }
    // A failure building the new game (missing design data) is a broken build and propagates.
    return savegameFactory_->CreateNew();
}

void SavegameLoaderService::ReportRepairs(const LoadedSavegame& loaded, bool localFile) {
    if (loaded.repairs.empty()) {
        return;
    }
    // The copy is made before the repaired savegame reaches the caller, while the file still holds
    // the unrepaired text. Savegames from text have no file to keep.
    if (localFile) {
        archive_->KeepBeforeRepair(pathProvider_->GetCompleteInternalPath());
    }
    for (const std::string& repair : loaded.repairs) {
        foundation::logging::LoggerExtensions::Warning(*logger_, "Savegame repaired: {0}", repair);
    }
}

}  // namespace corvalla::shell::savegame
