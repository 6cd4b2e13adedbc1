/*
 * Checks the pointers the project cannot start without, in a fixed order, and throws at the first
 * null one.
 */
#include "app/ProjectEnvironment.h"

#include "platform/core/Errors.h"

namespace corvalla::app {

// With engine and ui both null the error names "engine". Members whose null has a meaning, such as
// audio or clipboard, are not checked.
void ProjectEnvironment::RequireAll() const {
    if (!engine) {
        throw platform::core::ArgumentNullError("engine");
    }
    if (!directories) {
        throw platform::core::ArgumentNullError("directories");
    }
    if (!preferenceStore) {
        throw platform::core::ArgumentNullError("preferenceStore");
    }
    if (!reachability) {
        throw platform::core::ArgumentNullError("reachability");
    }
    if (!ui) {
        throw platform::core::ArgumentNullError("ui");
    }
    if (!projectObjects) {
        throw platform::core::ArgumentNullError("projectObjects");
    }
}

}  // namespace corvalla::app
