#pragma once

#include <optional>
#include <string>
#include <system_error>
#include <utility>

#include "platform/core/Errors.h"

namespace corvalla::platform::engine {

// Why a file operation failed: the system error and a sentence naming the operation and path.
struct FileError {
    std::error_code code;
    std::string message;

    bool IsNotFound() const { return code == std::errc::no_such_file_or_directory; }
    // A read refused because the path is no regular file (a directory, device, pipe or socket).
    bool IsNotRegularFile() const { return code == std::errc::invalid_argument; }
    // A read refused because the file is larger than the reader's bound.
    bool IsTooLarge() const { return code == std::errc::file_too_large; }
};

// The outcome of a file operation: a value, or the error that prevented it. File failures
// are results, never exceptions; asking a failed result for its value is a misuse and throws.
template <typename T>
class FileResult {
public:
    static FileResult Success(T value) { return FileResult(std::move(value), std::nullopt); }
    static FileResult Failure(FileError error) { return FileResult(std::nullopt, std::move(error)); }

    bool IsOk() const { return value_.has_value(); }
    explicit operator bool() const { return IsOk(); }

    const T& Value() const& {
        if (!value_) {
            throw core::InvalidOperationError("No value in a failed file result: " + error_->message);
        }
        return *value_;
    }
    T&& Value() && {
        if (!value_) {
            throw core::InvalidOperationError("No value in a failed file result: " + error_->message);
        }
        return std::move(*value_);
    }
    T ValueOr(T fallback) const { return value_ ? *value_ : std::move(fallback); }

    const FileError& Error() const {
        if (!error_) {
            throw core::InvalidOperationError("No error in a successful file result");
        }
        return *error_;
    }

private:
    FileResult(std::optional<T> value, std::optional<FileError> error)
        : value_(std::move(value)), error_(std::move(error)) {}

    std::optional<T> value_;
    std::optional<FileError> error_;
};

template <>
class FileResult<void> {
public:
    static FileResult Success() { return FileResult(std::nullopt); }
    static FileResult Failure(FileError error) { return FileResult(std::move(error)); }

    bool IsOk() const { return !error_.has_value(); }
    explicit operator bool() const { return IsOk(); }

    const FileError& Error() const {
        if (!error_) {
            throw core::InvalidOperationError("No error in a successful file result");
        }
        return *error_;
    }

private:
    explicit FileResult(std::optional<FileError> error) : error_(std::move(error)) {}

    std::optional<FileError> error_;
};

}  // namespace corvalla::platform::engine
