#include "foundation/logging/StandardErrorLogSink.h"

#include <cstdio>

namespace corvalla::foundation::logging {

namespace {

void WriteLine(std::string_view text) {
    std::fwrite(text.data(), 1, text.size(), stderr);
    std::fputc('\n', stderr);
}

}  // namespace

void StandardErrorLogSink::Info(std::string_view text) {
    WriteLine(text);
}

void StandardErrorLogSink::Error(std::string_view text) {
    WriteLine(text);
}

}  // namespace corvalla::foundation::logging
