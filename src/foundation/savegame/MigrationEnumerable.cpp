/*
 * Steps an index through a node's children, asking for the child count again at each call.
 */
#include "foundation/savegame/MigrationEnumerable.h"

#include "platform/core/Errors.h"

namespace corvalla::foundation::savegame {

bool MigrationEnumerable::MoveNext() {
    const std::size_t count = parent_.ChildCount();
    // With two children the index goes 0, 1, then 2, which equals the count and makes Current
    // throw; an empty node ends at 0.
    const std::size_t next = position_ == kBeforeFirst ? 0 : position_ + 1;
    if (next < count) {
        position_ = next;
        return true;
    }
    position_ = count;
    return false;
}

JsonMigrationObject MigrationEnumerable::Current() const {
    if (position_ == kBeforeFirst || position_ >= parent_.ChildCount()) {
        throw platform::core::InvalidOperationError(
            "Enumeration has either not started or has already finished.");
    }
    return parent_.ChildAt(position_);
}

}  // namespace corvalla::foundation::savegame
