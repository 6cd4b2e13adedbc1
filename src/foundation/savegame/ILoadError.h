#pragma once

#include <memory>
#include <string>

#include "foundation/promises/Promise.h"
#include "foundation/savegame/LoadErrorReason.h"

namespace corvalla::foundation::savegame {

// Why a step of loading a savegame failed.
class ILoadError {
public:
    virtual ~ILoadError() = default;

    // The whole explanation, quoting the savegame where it helps; an attached exception follows
    // after "\r\n". This is what the local log shows.
    virtual const std::string& Text() const = 0;
    virtual LoadErrorReason Reason() const = 0;

    // Text() as it may leave the device: every quotation of savegame content (the file text, a
    // parsed object, an exception text that may quote it) is cut to its first
    // LoadErrorText::MaxCrashReportQuoteBytes bytes.
    virtual const std::string& CrashReportText() const = 0;
};

using LoadErrorPtr = std::shared_ptr<const ILoadError>;

// Every step of the load chain answers with one of these: settled before the call returns.
template <typename T>
using LoadPromise = promises::PromisePtr<T, LoadErrorPtr>;

}  // namespace corvalla::foundation::savegame
