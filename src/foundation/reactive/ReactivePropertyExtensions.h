#pragma once

#include <concepts>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

#include "platform/rx/Observable.h"

namespace corvalla::foundation::reactive {

namespace detail {
template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};
}  // namespace detail

// Filters and subscriptions for flags and plain signals. Every helper takes any observable type
// (Observable, Subject, ReactiveProperty, ...).
struct ReactivePropertyExtensions {
    template <platform::rx::ObservableType O>
        requires std::same_as<platform::rx::ValueOf<O>, bool>
    static platform::rx::Observable<bool> IfTrue(const O& bools) {
        return platform::rx::AsObservable(bools).Where([](bool value) { return value; });
    }

    template <platform::rx::ObservableType O>
        requires std::same_as<platform::rx::ValueOf<O>, bool>
    static platform::rx::Observable<bool> IfFalse(const O& bools) {
        return platform::rx::AsObservable(bools).Where([](bool value) { return !value; });
    }

    // Drops null elements (null pointers, empty optionals); elements of a value type all pass.
    template <platform::rx::ObservableType O>
    static platform::rx::Observable<platform::rx::ValueOf<O>> IfNotNull(const O& elements) {
        using T = platform::rx::ValueOf<O>;
        auto source = platform::rx::AsObservable(elements);
        if constexpr (detail::IsOptional<T>::value) {
            return source.Where([](const T& value) { return value.has_value(); });
        } else if constexpr (requires(const T& value) { value == nullptr; }) {
            return source.Where([](const T& value) { return value != nullptr; });
        } else {
            return source;
        }
    }

    // One unit per element of either stream, in arrival order; completes when both have.
    template <platform::rx::ObservableType A, platform::rx::ObservableType B>
    static platform::rx::Observable<platform::rx::Unit> MergeAsUnit(const A& source, const B& other) {
        return platform::rx::Merge(platform::rx::AsObservable(source).AsUnit(),
                                   platform::rx::AsObservable(other).AsUnit());
    }

    // Calls the action for each unit.
    template <platform::rx::ObservableType O, std::invocable Action>
        requires std::same_as<platform::rx::ValueOf<O>, platform::rx::Unit>
    static platform::rx::DisposablePtr Subscribe(const O& source, Action action) {
        return platform::rx::AsObservable(source).Subscribe([action = std::move(action)]() mutable { action(); });
    }

    // Calls the action for each element, ignoring the element.
    template <platform::rx::ObservableType O, std::invocable Action>
    static platform::rx::DisposablePtr SubscribeBlind(const O& source, Action action) {
        return platform::rx::AsObservable(source).Subscribe([action = std::move(action)]() mutable { action(); });
    }
};

}  // namespace corvalla::foundation::reactive
