#pragma once

#include <exception>
#include <string>
#include <utility>

#include "foundation/savegame/ILoadError.h"
#include "foundation/savegame/LoadErrorText.h"

namespace corvalla::foundation::savegame {

// A load error with its reason and text. The error kinds of the load chain derive from it and
// build their texts with LoadErrorText; the game's own kinds can do the same.
class LoadError : public ILoadError {
public:
    // A text of our own words: the crash-report form is the same.
    LoadError(std::string text, LoadErrorReason reason)
        : reason_(reason), text_(std::move(text)), crashReportText_(text_) {}

    const std::string& Text() const override { return text_; }
    LoadErrorReason Reason() const override { return reason_; }
    const std::string& CrashReportText() const override { return crashReportText_; }

    // The exception that caused the error, when one did (also when the text leaves it out).
    const std::exception_ptr& Exception() const { return exception_; }

protected:
    // The text, followed by "\r\n" and the exception's full text when an exception is given.
    LoadError(LoadErrorReason reason, LoadErrorText text, std::exception_ptr exception)
        : reason_(reason), exception_(std::move(exception)) {
        text.AppendException(exception_);
        text_ = text.Full();
        crashReportText_ = text.CrashReport();
    }
    // The text as it stands; the exception is kept but not written out.
    LoadError(LoadErrorReason reason, std::exception_ptr exception, const LoadErrorText& text)
        : reason_(reason), exception_(std::move(exception)), text_(text.Full()),
          crashReportText_(text.CrashReport()) {}

private:
    LoadErrorReason reason_;
    std::exception_ptr exception_;
    std::string text_;
    std::string crashReportText_;
};

}  // namespace corvalla::foundation::savegame
