#pragma once

#include <functional>
#include <string>
#include <utility>

#include "economy/cash_gain/IFloatingCashItemView.h"
#include "platform/di/Dependencies.h"

namespace corvalla::economy::cash_gain {

// The floating text until the world is drawn: keeps what it was given and finishes its
// animation at once.
class HeadlessFloatingCashItemView final : public IFloatingCashItemView {
public:
    using Interfaces = platform::di::Interfaces<IFloatingCashItemView>;
    using Dependencies = platform::di::Deps<>;

    void SetPosition(const platform::core::Vector3& position) override { position_ = position; }
    void SetCashGainText(const std::string& text) override { text_ = text; }
    void Play(std::function<void()> onCompleted) override {
        if (onCompleted) {
            onCompleted();
        }
    }
    void Stop() override {}

    const std::string& Text() const { return text_; }
    const platform::core::Vector3& Position() const { return position_; }

private:
    std::string text_;
    platform::core::Vector3 position_{};
};

}  // namespace corvalla::economy::cash_gain
