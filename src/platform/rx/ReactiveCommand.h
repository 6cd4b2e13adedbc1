#pragma once

#include <concepts>

#include "platform/rx/IDisposable.h"
#include "platform/rx/Observable.h"
#include "platform/rx/ReadOnlyReactiveProperty.h"
#include "platform/rx/Subject.h"

namespace corvalla::platform::rx {

namespace detail {
// Constructed before the Observable base, which hands out the trigger's stream.
template <class T>
struct CommandTrigger {
    Subject<T> trigger;
};
}  // namespace detail

// A command: subscribers (the stream of this object) hear each Execute while CanExecute holds,
// in subscription order. CanExecute follows a bool stream and is false until its first element;
// without one the command can always execute. A button binds to it through CanExecute
// (interactable) and Execute (click). Dispose completes the subscribers and CanExecute.
template <class T = Unit>
class ReactiveCommand final : private detail::CommandTrigger<T>, public Observable<T>, public IDisposable {
public:
    ReactiveCommand() : Observable<T>(this->trigger), canExecute_(Never<bool>(), true) {}
    explicit ReactiveCommand(const Observable<bool>& canExecuteSource)
        : Observable<T>(this->trigger), canExecute_(canExecuteSource, false) {}
    ReactiveCommand(const ReactiveCommand&) = delete;
    ReactiveCommand& operator=(const ReactiveCommand&) = delete;

    const IReadOnlyReactiveProperty<bool>& CanExecute() const { return canExecute_; }

    // Notifies the subscribers when the command can execute; returns whether it did.
    bool Execute(const T& parameter) {
        if (!canExecute_.Value()) {
            return false;
        }
        this->trigger.OnNext(parameter);
        return true;
    }
    bool Execute()
        requires std::same_as<T, Unit>
    {
        return Execute(Unit{});
    }

    void Dispose() override {
        this->trigger.OnCompleted();
        canExecute_.Dispose();
    }

private:
    ReadOnlyReactiveProperty<bool> canExecute_;
};

}  // namespace corvalla::platform::rx
