#pragma once

#include <fmt/format.h>

#include <algorithm>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "foundation/extensions/EnumHelper.h"
#include "foundation/logging/ILogger.h"
#include "foundation/reactive/StateTransition.h"
#include "platform/core/Errors.h"
#include "platform/di/TypeName.h"
#include "platform/rx/CompositeDisposable.h"
#include "platform/rx/IDisposable.h"
#include "platform/rx/IReadOnlyReactiveProperty.h"
#include "platform/rx/ReactiveProperty.h"

namespace corvalla::foundation::reactive {

// A state machine over an enumeration whose current state is a read-only reactive property.
// To(state) changes the state when a declared transition allows it, or always when none is
// declared. A refused request throws InvalidOperationError
// ("StateMachine<TableInteractionState>: Transition Empty ---> Served is not allowed") or, built
// with the throw choice off, is silently ignored. A self-transition needs a declaration too;
// an allowed one publishes nothing (the property publishes changes only).
//
// The transition list is shared with the builder that made the machine: a transition allowed on
// the builder later is allowed by its machines as well. Dispose completes State.
template <class T>
class ReactiveStateMachine : public platform::rx::IDisposable {
    static_assert(std::is_enum_v<T>, "ReactiveStateMachine only accepts Enums");

public:
    using TransitionList = std::vector<StateTransition<T>>;

    ReactiveStateMachine(T defaultState, std::shared_ptr<TransitionList> transitions,
                         bool throwOnBadTransitionAttempt, std::shared_ptr<logging::ILogger> logger)
        : transitions_(transitions ? std::move(transitions) : std::make_shared<TransitionList>()),
          throwOnBadTransitionAttempt_(throwOnBadTransitionAttempt),
          logger_(std::move(logger)),
          state_(defaultState) {
        disposer_.Add(state_.AsDisposable());
    }

    const platform::rx::IReadOnlyReactiveProperty<T>& State() const { return state_; }

    void To(T to) {
        const T current = state_.Value();
        if (IsAllowed(current, to)) {
            state_.SetValue(to);
        } else if (throwOnBadTransitionAttempt_) {
            throw platform::core::InvalidOperationError(
                fmt::format("StateMachine<{0}>: Transition {1} ---> {2} is not allowed", TypeShortName(),
                            StateName(current), StateName(to)));
        }
    }

    void Dispose() override { disposer_.Dispose(); }

private:
    bool IsAllowed(T current, T to) const {
        return transitions_->empty() || std::any_of(transitions_->begin(), transitions_->end(),
                                                    [&](const StateTransition<T>& transition) {
                                                        return transition.Matches(current, to);
                                                    });
    }

    static std::string TypeShortName() {
        const std::string& name = platform::di::TypeName<T>();
        const auto colons = name.rfind("::");
        return colons == std::string::npos ? name : name.substr(colons + 2);
    }

    static std::string StateName(T state) {
        if constexpr (extensions::DescribedEnum<T>) {
            return extensions::EnumHelper<T>::Name(state);
        } else {
            return std::to_string(static_cast<std::underlying_type_t<T>>(state));
        }
    }

    std::shared_ptr<TransitionList> transitions_;
    bool throwOnBadTransitionAttempt_;
    std::shared_ptr<logging::ILogger> logger_;  // kept with the machine for diagnostics
    platform::rx::ReactiveProperty<T> state_;
    platform::rx::CompositeDisposable disposer_;
};

}  // namespace corvalla::foundation::reactive
