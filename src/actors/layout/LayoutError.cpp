/*
 * Turns a list of layout problems into one exception text with a line for each, and keeps the list
 * for callers.
 */
#include "actors/layout/LayoutError.h"

#include <utility>

namespace corvalla::actors::layout {

namespace {

std::string Describe(const std::string& source, const std::vector<std::string>& problems) {
    std::string text = "World layout " + source + " is broken (" + std::to_string(problems.size()) +
                       (problems.size() == 1 ? " problem):" : " problems):");
    for (const std::string& problem : problems) {
        text += "\n  - " + problem;
    }
    return text;
}

}  // namespace

// The base class is built before problems_, so Describe reads the list before the move empties it.
LayoutError::LayoutError(const std::string& source, std::vector<std::string> problems)
    : InvalidOperationError(Describe(source, problems)), problems_(std::move(problems)) {}

}  // namespace corvalla::actors::layout
