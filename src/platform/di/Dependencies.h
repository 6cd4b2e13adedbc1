#pragma once

#include <algorithm>
#include <cstddef>
#include <string_view>

namespace corvalla::platform::di {

// The vocabulary a class uses to tell the container what it needs. C++ has no reflection, so
// every class made by the container declares its constructor's parameters, next to the
// constructor, as a list of the kinds below:
//
//   using Dependencies = di::Deps<ILogger, di::List<IRoomProvider>, di::Arg<TableType>>;
//   TableModel(std::shared_ptr<ILogger>, std::vector<std::shared_ptr<IRoomProvider>>, TableType);
//
// The container checks at compile time that the constructor accepts exactly these.

// The constructor's parameters, in order. Each entry is one of:
//   T                 std::shared_ptr<T>, the nearest binding of T (error when missing)
//   Named<T, "id">    std::shared_ptr<T>, the binding of T made WithId("id")
//   Optional<T>       std::shared_ptr<T>, empty when T is not bound
//   List<T>           std::vector<std::shared_ptr<T>>, every binding of T, root context first
//   Lazy<T>           di::Lazy<T>, resolved on first use
//   Context           di::Context&, the context that owns the binding
//   Arg<T>            T, a per-binding or per-instance argument (WithArguments, Factory::Create)
template <class... Ts>
struct Deps {};

// The interfaces a class is bound under by BindInterfacesTo / BindInterfacesAndSelfTo.
// Lifecycle hooks (IInitializable, ...) are detected from the base classes and need no entry.
template <class... Ts>
struct Interfaces {};

// A string usable as a template argument: di::Named<IFoo, "left">.
template <std::size_t N>
struct FixedString {
    char value[N]{};
    constexpr FixedString(const char (&text)[N]) {
        std::copy_n(text, N, value);
    }  // NOLINT: implicit on purpose
    constexpr std::string_view View() const { return {value, N - 1}; }
};

template <class T, FixedString Id>
struct Named {};

template <class T>
struct Optional {};

template <class T>
struct List {};

template <class T>
struct Arg {
    using Type = T;
};

template <class T>
class Lazy;

class Context;

}  // namespace corvalla::platform::di
