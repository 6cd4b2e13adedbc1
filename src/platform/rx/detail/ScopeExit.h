#pragma once

#include <utility>

namespace corvalla::platform::rx::detail {

// Runs a callable when the scope ends, also when it ends by an exception.
template <class F>
class ScopeExit {
public:
    explicit ScopeExit(F action) : action_(std::move(action)) {}
    ScopeExit(const ScopeExit&) = delete;
    ScopeExit& operator=(const ScopeExit&) = delete;
    ~ScopeExit() { action_(); }

private:
    F action_;
};

}  // namespace corvalla::platform::rx::detail
