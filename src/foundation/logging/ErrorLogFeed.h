#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "foundation/logging/IErrorLogFeed.h"
#include "foundation/logging/ILogSink.h"
#include "platform/rx/Subject.h"

namespace corvalla::foundation::logging {

// The engine log with listeners: every line goes on to the inner sink (EngineLog's current one
// when null), and each error line is then told to the listeners. A failing listener is ignored.
class ErrorLogFeed final : public ILogSink, public IErrorLogFeed {
public:
    explicit ErrorLogFeed(std::shared_ptr<ILogSink> inner = nullptr) : inner_(std::move(inner)) {}

    void Info(std::string_view text) override;
    void Error(std::string_view text) override;
    platform::rx::Observable<std::string> OnErrorLogged() const override { return errors_; }

private:
    ILogSink& Inner() const;

    std::shared_ptr<ILogSink> inner_;
    platform::rx::Subject<std::string> errors_;
};

}  // namespace corvalla::foundation::logging
