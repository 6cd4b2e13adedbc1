#pragma once

#include <string>
#include <vector>

namespace corvalla::platform::di::detail {

// The objects being made right now, outermost first. Shared by a root context and all its
// descendants, so that errors can say what asked for a missing type and cycles are caught
// before they overflow the stack.
class ResolutionTrace {
public:
    // Marks one object as being made for the lifetime of the guard. Pushing a binding that is
    // already being made throws a ResolutionError naming the cycle.
    class Guard {
    public:
        Guard(ResolutionTrace& trace, const void* binding, const std::string& name);
        ~Guard();
        Guard(const Guard&) = delete;
        Guard& operator=(const Guard&) = delete;

    private:
        ResolutionTrace& trace_;
    };

    // "required by 'B' <- 'A'" (nearest first), or "requested directly".
    std::string RequestedBy() const;

private:
    struct Entry {
        const void* binding;  // null for objects made without a binding (factory products)
        const std::string* name;
    };

    std::vector<Entry> entries_;
};

}  // namespace corvalla::platform::di::detail
