/*
 * Keeps a stack of the objects being made: a Guard pushes an entry after checking for a cycle and
 * pops it when its scope ends, and RequestedBy reads the stack from the top for error texts.
 */
#include "platform/di/ResolutionTrace.h"

#include <algorithm>

#include "platform/di/Errors.h"

namespace corvalla::platform::di::detail {

ResolutionTrace::Guard::Guard(ResolutionTrace& trace, const void* binding, const std::string& name)
    : trace_(trace) {
    auto& entries = trace.entries_;
    // A null binding matches nothing, so nested products made without a binding are not taken for
    // a cycle.
    auto first = std::find_if(entries.begin(), entries.end(),
                              [binding](const Entry& e) { return binding && e.binding == binding; });
    // With A, B and C being made, a request for B reports 'B' -> 'C' -> 'B'. A only leads to the
    // cycle and is left out.
    if (first != entries.end()) {
        std::string cycle;
        for (auto it = first; it != entries.end(); ++it) {
            cycle += "'" + *it->name + "' -> ";
        }
        throw ResolutionError("Circular dependency: " + cycle + "'" + name +
                              "'. Break it with di::Lazy<T> or move the shared part into its own class.");
    }
    // Only the address of name is stored, so the string must outlive the guard. A cycle throws
    // before this push, and the destructor of a guard that failed to construct does not run, so
    // the stack stays balanced.
    entries.push_back({binding, &name});
}

ResolutionTrace::Guard::~Guard() {
    // Removes the last entry whichever it is, so guards must end in the reverse order of their
    // creation.
    trace_.entries_.pop_back();
}

std::string ResolutionTrace::RequestedBy() const {
    if (entries_.empty()) {
        return "requested directly";
    }
    std::string text = "required by ";
    for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
        text += (it == entries_.rbegin() ? "'" : " <- '") + *it->name + "'";
    }
    return text;
}

}  // namespace corvalla::platform::di::detail
