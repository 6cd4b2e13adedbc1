#pragma once

#include <memory>

#include "foundation/savegame/ISavegameFileWriter.h"
#include "foundation/savegame/ISavegameJsonParser.h"
#include "foundation/savegame/ISavegamePathProvider.h"
#include "platform/di/Dependencies.h"

namespace corvalla::foundation::savegame {

// Writes the whole savegame file at each save, through the engine's file layer: the text goes
// to a temporary file beside the savegame, is flushed to disk and renamed over the old file, so
// a crash or power loss at any moment leaves the old savegame or the new one, never a torn one.
// Creates the savegame directory when it is missing. Throws SavegameFileError when the disk
// refuses, and the parser's errors when the savegame cannot be written faithfully; the file
// keeps its previous content in every such case. Nothing is logged or retried here.
class LocalSavegameFileWriter final : public ISavegameFileWriter {
public:
    using Dependencies = platform::di::Deps<ISavegameJsonParser, ISavegamePathProvider>;

    LocalSavegameFileWriter(std::shared_ptr<ISavegameJsonParser> savegameJsonParser,
                            std::shared_ptr<ISavegamePathProvider> savegamePathProvider);

    void WriteSavegame(const ISavegame& data) override;

private:
    std::shared_ptr<ISavegameJsonParser> savegameJsonParser_;
    std::shared_ptr<ISavegamePathProvider> savegamePathProvider_;
};

}  // namespace corvalla::foundation::savegame
