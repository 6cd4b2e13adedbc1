#pragma once

#include "platform/core/Errors.h"

namespace corvalla::platform::di {

// An installer misused the binding vocabulary: an unfinished binding, a binding made after
// the context started, a non-lazy transient.
class BindingError : public core::InvalidOperationError {
public:
    using core::InvalidOperationError::InvalidOperationError;
};

// An object could not be made: a missing or ambiguous binding, a circular dependency,
// a request to a context that has ended.
class ResolutionError : public core::InvalidOperationError {
public:
    using core::InvalidOperationError::InvalidOperationError;
};

}  // namespace corvalla::platform::di
