#pragma once

#include <exception>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/logging/ILogger.h"
#include "platform/rx/Subject.h"
#include "platform/rx/Unit.h"
#include "presentation/ui_kit/IButton.h"
#include "presentation/ui_kit/ISlidingBubbleView.h"

// Stand-ins of the UI kit's controls for controller tests.
namespace corvalla::presentation::test_support {

class QuietLog final : public foundation::logging::ILogger {
public:
    void Log(foundation::logging::LogLevel, std::string_view, std::exception_ptr, std::string_view) override {
    }
    bool LogEnabled(foundation::logging::LogLevel) const override { return true; }
    void SetLogLevel(foundation::logging::LogLevel) override {}
};

// A button the test clicks: an interactable one reports a click, an inactive one a refused click.
class FakeButton final : public ui_kit::IButton {
public:
    bool Interactable() const override { return interactable; }
    void SetInteractable(bool value) override { interactable = value; }
    platform::rx::Observable<platform::rx::Unit> OnButtonClicked() const override { return clicks; }
    platform::rx::Observable<platform::rx::Unit> OnInactiveButtonClicked() const override { return refused; }
    void Click() { (interactable ? clicks : refused).OnNext({}); }

    bool interactable = true;
    platform::rx::Subject<platform::rx::Unit> clicks;
    platform::rx::Subject<platform::rx::Unit> refused;
};

// A HUD bubble that records its icon and its slides.
class FakeBubble final : public ui_kit::ISlidingBubbleView {
public:
    std::shared_ptr<ui_kit::IButton> Button() const override { return button; }
    void SetIcon(const std::string& spriteName) override { icon = spriteName; }
    void SlideIn() override { slides.push_back("in"); }
    void SlideOut() override { slides.push_back("out"); }

    std::shared_ptr<FakeButton> button = std::make_shared<FakeButton>();
    std::string icon;
    std::vector<std::string> slides;
};

}  // namespace corvalla::presentation::test_support
