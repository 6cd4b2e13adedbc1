#pragma once

#include <stdexcept>
#include <system_error>

#include "platform/engine/FileResult.h"

namespace corvalla::foundation::savegame {

// Reading or writing the savegame file failed; the message names the operation and the path.
class SavegameFileError : public std::runtime_error {
public:
    explicit SavegameFileError(const platform::engine::FileError& error)
        : std::runtime_error(error.message), code_(error.code) {}

    const std::error_code& Code() const { return code_; }

private:
    std::error_code code_;
};

}  // namespace corvalla::foundation::savegame
