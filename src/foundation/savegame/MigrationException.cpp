/*
 * Builds the failure text, putting a placeholder where the node's JSON would stand if that cannot
 * be produced, so the original message still gets out.
 */
#include "foundation/savegame/MigrationException.h"

namespace corvalla::foundation::savegame {

std::string MigrationException::ToString() const {
    std::string node;
    try {
        node = failingMigrationObject_.ToString();
    } catch (const std::exception&) {
        node = "(a node no longer in the document)";
    }
    return "MigrationFailure on " + node + ": " + what() + ".";
}

}  // namespace corvalla::foundation::savegame
