#pragma once

#include <utility>

#include "foundation/savegame/JsonMigrationObject.h"

namespace corvalla::foundation::savegame {

// A parsed savegame on its way through the migrations, with the version it was stored with.
class MigrationObject {
public:
    MigrationObject(savegame::JsonMigrationObject jsonMigrationObject, int version)
        : jsonMigrationObject_(std::move(jsonMigrationObject)), version_(version) {}

    // The root of the document; copies of it are views of the same document.
    const savegame::JsonMigrationObject& JsonMigrationObject() const { return jsonMigrationObject_; }
    int Version() const { return version_; }

private:
    savegame::JsonMigrationObject jsonMigrationObject_;
    int version_;
};

}  // namespace corvalla::foundation::savegame
