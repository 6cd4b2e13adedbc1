#pragma once

#include <memory>
#include <type_traits>
#include <utility>

#include "foundation/logging/ILogger.h"
#include "foundation/reactive/ReactiveStateMachine.h"
#include "foundation/reactive/StateTransition.h"

namespace corvalla::foundation::reactive {

// Builds state machines; every call but Build returns the builder:
//   auto machine = StateMachineBuilder<LobbyInteractionState>(logger)
//                      .Default(LobbyInteractionState::Empty)
//                      .Allow(LobbyInteractionState::Empty, LobbyInteractionState::Reserved)
//                      .AllowFromAny(LobbyInteractionState::Empty)
//                      .ThrowOnBadTransitionAttempt(false)
//                      .Build();
// The default state is the enumeration's zero value unless set; throwing is on unless turned off.
// Every machine built shares the builder's transition list (it stays valid after the builder is
// gone), so transitions allowed later apply to the machines built earlier too.
template <class T>
class StateMachineBuilder {
    static_assert(std::is_enum_v<T>, "ReactiveStateMachine only accepts Enums");

public:
    explicit StateMachineBuilder(std::shared_ptr<logging::ILogger> logger) : logger_(std::move(logger)) {}

    StateMachineBuilder& Default(T state) {
        defaultValue_ = state;
        return *this;
    }
    StateMachineBuilder& Allow(T from, T to) {
        transitions_->emplace_back(from, to);
        return *this;
    }
    StateMachineBuilder& AllowFromAny(T to) {
        transitions_->emplace_back(to);
        return *this;
    }
    StateMachineBuilder& ThrowOnBadTransitionAttempt(bool shouldThrow) {
        shouldThrow_ = shouldThrow;
        return *this;
    }

    std::shared_ptr<ReactiveStateMachine<T>> Build() const {
        return std::make_shared<ReactiveStateMachine<T>>(defaultValue_, transitions_, shouldThrow_, logger_);
    }

private:
    T defaultValue_{};
    std::shared_ptr<logging::ILogger> logger_;
    bool shouldThrow_ = true;
    std::shared_ptr<typename ReactiveStateMachine<T>::TransitionList> transitions_ =
        std::make_shared<typename ReactiveStateMachine<T>::TransitionList>();
};

}  // namespace corvalla::foundation::reactive
