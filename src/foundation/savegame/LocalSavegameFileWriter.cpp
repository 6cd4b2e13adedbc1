#include "foundation/savegame/LocalSavegameFileWriter.h"

#include <string>
#include <utility>

#include "foundation/savegame/SavegameFileError.h"
#include "platform/core/Errors.h"
#include "platform/engine/FileSystem.h"

namespace corvalla::foundation::savegame {

using platform::engine::FileSystem;

LocalSavegameFileWriter::LocalSavegameFileWriter(std::shared_ptr<ISavegameJsonParser> savegameJsonParser,
                                                 std::shared_ptr<ISavegamePathProvider> savegamePathProvider)
    : savegameJsonParser_(std::move(savegameJsonParser)),
      savegamePathProvider_(std::move(savegamePathProvider)) {}

void LocalSavegameFileWriter::WriteSavegame(const ISavegame& data) {
    const auto directory = savegamePathProvider_->GetDirectoryPath();
    const auto path = savegamePathProvider_->GetCompleteInternalPath();
    if (!FileSystem::Exists(directory)) {
        if (auto made = FileSystem::CreateDirectories(directory); !made) {
            throw SavegameFileError(made.Error());
        }
    }
    const std::string text = savegameJsonParser_->ToJson(data);
    if (auto written = FileSystem::WriteAllTextAtomic(path, text); !written) {
        throw SavegameFileError(written.Error());
    }
}

}  // namespace corvalla::foundation::savegame
