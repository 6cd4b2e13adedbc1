#pragma once

#include <string>
#include <vector>

#include "platform/core/Errors.h"

namespace corvalla::actors::layout {

// A layout that cannot be used, with every problem found in it.
class LayoutError : public platform::core::InvalidOperationError {
public:
    LayoutError(const std::string& source, std::vector<std::string> problems);

    const std::vector<std::string>& Problems() const { return problems_; }

private:
    std::vector<std::string> problems_;
};

}  // namespace corvalla::actors::layout
