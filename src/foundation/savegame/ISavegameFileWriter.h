#pragma once

#include "foundation/savegame/ISavegame.h"

namespace corvalla::foundation::savegame {

// Writes the savegame to its file. A failure is thrown to the caller; the file then keeps its
// previous content.
class ISavegameFileWriter {
public:
    virtual ~ISavegameFileWriter() = default;
    virtual void WriteSavegame(const ISavegame& data) = 0;
};

}  // namespace corvalla::foundation::savegame
