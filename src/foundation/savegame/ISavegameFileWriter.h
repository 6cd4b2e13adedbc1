#pragma once

#include "foundation/savegame/ISavegame.h"

namespace corvalla::foundation::savegame {

// Writes the savegame to its file. What is written is the savegame as it stands when
// WriteSavegame is called; the file itself may be replaced a little later. A failure to turn the
// savegame into the file's text is thrown to the caller; the file then keeps its previous content.
class ISavegameFileWriter {
public:
    virtual ~ISavegameFileWriter() = default;
    virtual void WriteSavegame(const ISavegame& data) = 0;
    // Waits, for a bounded time, until every savegame written so far is on disk.
    virtual void Flush() {}
};

}  // namespace corvalla::foundation::savegame
