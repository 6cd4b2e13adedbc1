#pragma once

#include <stdexcept>

#include "foundation/promises/PromiseText.h"

namespace corvalla::foundation::promises {

// Raised for an error that reached a promise without an error callback. The message is the
// error's own message when it is an exception, otherwise its text form.
template <typename E>
class PromiseException : public std::runtime_error {
public:
    explicit PromiseException(const E& reason)
        : std::runtime_error(PromiseText::Describe(reason)), reason_(reason) {}

    const E& Reason() const noexcept { return reason_; }

private:
    E reason_;
};

}  // namespace corvalla::foundation::promises
