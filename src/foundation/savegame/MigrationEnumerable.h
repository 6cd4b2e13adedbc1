#pragma once

#include <cstddef>

#include "foundation/savegame/JsonMigrationObject.h"

namespace corvalla::foundation::savegame {

// Walks the children of a migration object's node: before the first child at start, one child
// further per MoveNext, false once there is none. Each Current is a new view of the child.
class MigrationEnumerable {
public:
    explicit MigrationEnumerable(JsonMigrationObject parent) : parent_(std::move(parent)) {}

    bool MoveNext();
    // Throws core::InvalidOperationError before the first step and after the last.
    JsonMigrationObject Current() const;
    void Reset() { position_ = kBeforeFirst; }

private:
    static constexpr std::size_t kBeforeFirst = static_cast<std::size_t>(-1);

    JsonMigrationObject parent_;
    std::size_t position_ = kBeforeFirst;
};

}  // namespace corvalla::foundation::savegame
