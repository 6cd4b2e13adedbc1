#pragma once

#include "foundation/logging/ILogSink.h"

namespace corvalla::foundation::logging {

// Writes each line to stderr.
class StandardErrorLogSink final : public ILogSink {
public:
    void Info(std::string_view text) override;
    void Error(std::string_view text) override;
};

}  // namespace corvalla::foundation::logging
