/*
 * Turns the type lists a class declares into constructor and Inject calls, mostly at compile time.
 * Each entry of a list selects a Param specialization, which names the parameter's type and
 * fetches its value from the Context. ConstructAndInject is the full path: Construct checks the
 * class, ConstructWith unpacks its list, ConstructAt gathers the values in a tuple and makes the
 * object, and PostInject then does the same for Inject. MakeContracts and MakeHooks supply the
 * type-erased functions that later work on the finished object through a void pointer.
 */
#pragma once

// How the container turns a class's declarations (Dependencies, PostInject, Interfaces, hook
// base classes) into code. Internal: installers use Context.h.

#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/di/Context.h"

namespace corvalla::platform::di::detail {

template <class... Ts>
struct TypeList {};

template <class... Ts>
std::string JoinNames() {
    // The separator goes in only once names has text, so two types give "A, B" and an empty pack
    // gives an empty string.
    std::string names;
    ((names += (names.empty() ? "" : ", ") + TypeName<Ts>()), ...);
    return names;
}

// The pointer only carries the list's type, from which Ts are deduced. It is never dereferenced,
// so callers can pass null; the other functions here that take an unnamed list pointer work the
// same way.
template <class... Ts>
std::string NamesOf(Interfaces<Ts...>*) {
    return JoinNames<Ts...>();
}

template <class... Ts>
std::string NamesOf(TypeList<Ts...>*) {
    return JoinNames<Ts...>();
}

template <class C>
concept HasInterfaces = requires {
    typename C::Interfaces;
};

template <class C>
concept HasDependencies = requires {
    typename C::Dependencies;
};

template <class C>
concept HasPostInject = requires {
    typename C::PostInject;
};

// Adds T at the end of an Interfaces list: Interfaces<A> and B give Interfaces<A, B>. A type
// already in the list is added again.
template <class List, class T>
struct Append;
template <class... Ts, class T>
struct Append<Interfaces<Ts...>, T> {
    using Type = Interfaces<Ts..., T>;
};
template <class List, class T>
using AppendT = typename Append<List, T>::Type;

// Left undefined for an empty pack, so asking for the first of no types fails to compile.
template <class... Ts>
struct First;
template <class T, class... Rest>
struct First<T, Rest...> {
    using Type = T;
};

// ---- contracts and hooks ----

template <class C, class I>
std::shared_ptr<void> CastTo(const std::shared_ptr<void>& concrete) {
    return std::static_pointer_cast<void>(std::static_pointer_cast<I>(std::static_pointer_cast<C>(concrete)));
}

template <class C, class... Is>
std::vector<Contract> MakeContracts(Interfaces<Is...>*) {
    static_assert((std::is_convertible_v<C*, Is*> && ...),
                  "The bound class must derive publicly from every type it is bound under");
    return {Contract{typeid(Is), &TypeName<Is>(), &CastTo<C, Is>}...};
}

template <class C>
Hooks MakeHooks() {
    // Each branch is compiled only when C has that base, since the cast inside would not compile
    // otherwise. The functions receive the address of the C object, so they cast to C before the
    // hook's base, for the same reason as CastTo.
    Hooks hooks;
    if constexpr (std::is_base_of_v<IInitializable, C>) {
        hooks.initialize = [](void* p) { static_cast<IInitializable*>(static_cast<C*>(p))->Initialize(); };
    }
    if constexpr (std::is_base_of_v<ITickable, C>) {
        hooks.tick = [](void* p) { static_cast<ITickable*>(static_cast<C*>(p))->Tick(); };
    }
    if constexpr (std::is_base_of_v<ILateTickable, C>) {
        hooks.lateTick = [](void* p) { static_cast<ILateTickable*>(static_cast<C*>(p))->LateTick(); };
    }
    if constexpr (std::is_base_of_v<IFixedTickable, C>) {
        hooks.fixedTick = [](void* p) { static_cast<IFixedTickable*>(static_cast<C*>(p))->FixedTick(); };
    }
    if constexpr (std::is_base_of_v<IDisposable, C>) {
        hooks.dispose = [](void* p) { static_cast<IDisposable*>(static_cast<C*>(p))->Dispose(); };
    }
    return hooks;
}

// ---- dependencies ----

// What a constructor receives for one entry of its Dependencies, and how it is obtained.
template <class D>
struct Param {
    using Type = std::shared_ptr<D>;
    static Type Get(Context& context) { return context.Resolve<D>(); }
};
template <class T, FixedString Id>
struct Param<Named<T, Id>> {
    using Type = std::shared_ptr<T>;
    static Type Get(Context& context) { return context.Resolve<T>(Id.View()); }
};
template <class T>
struct Param<Optional<T>> {
    using Type = std::shared_ptr<T>;
    static Type Get(Context& context) { return context.TryResolve<T>(); }
};
template <class T>
struct Param<List<T>> {
    using Type = std::vector<std::shared_ptr<T>>;
    static Type Get(Context& context) { return context.ResolveAll<T>(); }
};
template <class T>
struct Param<Lazy<T>> {
    using Type = Lazy<T>;
    // Only a weak reference to the context is stored here, so T need not be resolvable until Get
    // is called on the Lazy.
    static Type Get(Context& context) { return Lazy<T>(context); }
};
template <>
struct Param<Context> {
    using Type = Context&;
    static Type Get(Context& context) { return context; }
};
// There is no Get, so an Arg entry works in Dependencies, where Fetch handles it, but does not
// compile in PostInject.
template <class T>
struct Param<Arg<T>> {
    using Type = T;  // filled from the extra arguments, see Fetch
};

template <class D>
struct IsArg : std::false_type {};
template <class T>
struct IsArg<Arg<T>> : std::true_type {};

template <class C>
struct DependenciesOf {
    using Type = Deps<>;
};
template <HasDependencies C>
struct DependenciesOf<C> {
    using Type = typename C::Dependencies;
};

// Joins the first two lists and repeats until one is left: <A>, <>, <B> becomes <A>, <B> and then
// <A, B>.
template <class... Lists>
struct Concat;
template <>
struct Concat<> {
    using Type = TypeList<>;
};
template <class... A>
struct Concat<TypeList<A...>> {
    using Type = TypeList<A...>;
};
template <class... A, class... B, class... Rest>
struct Concat<TypeList<A...>, TypeList<B...>, Rest...> {
    using Type = typename Concat<TypeList<A..., B...>, Rest...>::Type;
};

// Entries other than Arg map to an empty list and so vanish when Concat joins the results:
// Deps<Arg<int>, ILogger, Arg<bool>> gives TypeList<int, bool>.
template <class D>
struct ArgTypeOf {
    using Type = TypeList<>;
};
template <class T>
struct ArgTypeOf<Arg<T>> {
    using Type = TypeList<T>;
};

template <class DepsList>
struct ArgTypesOfDeps;
template <class... Ds>
struct ArgTypesOfDeps<Deps<Ds...>> {
    using Type = typename Concat<typename ArgTypeOf<Ds>::Type...>::Type;
};

// The types of C's di::Arg<...> parameters, in order.
template <class C>
using ArgTypes = typename ArgTypesOfDeps<typename DependenciesOf<C>::Type>::Type;

template <class List>
struct ListSize;
template <class... Ts>
struct ListSize<TypeList<Ts...>> : std::integral_constant<std::size_t, sizeof...(Ts)> {};

template <class C>
inline constexpr std::size_t ArgCount = ListSize<ArgTypes<C>>::value;

template <class C, class... Expected, class... Given>
constexpr void CheckArgumentList(TypeList<Expected...>*, TypeList<Given...>*) {
    static_assert(
        sizeof...(Expected) == sizeof...(Given),
        "The number of arguments does not match the di::Arg<...> entries of the class's Dependencies");
    // The sizes are tested again because the check below expands both packs in pairs, which is an
    // error of its own when their lengths differ.
    if constexpr (sizeof...(Expected) == sizeof...(Given)) {
        static_assert((std::is_constructible_v<Expected, Given> && ...),
                      "An argument cannot be converted to the type of its di::Arg<...> entry");
    }
}

// Compile-time check that Given... can fill C's di::Arg<...> parameters.
template <class C, class... Given>
constexpr void CheckArguments() {
    CheckArgumentList<C>(static_cast<ArgTypes<C>*>(nullptr), static_cast<TypeList<Given...>*>(nullptr));
}

// For each entry of Ds..., the index of the extra argument it takes if it is a di::Arg.
template <class... Ds>
constexpr std::array<std::size_t, sizeof...(Ds) + 1> ArgPositions() {
    // The extra false keeps the array from having zero length when Ds is empty.
    constexpr bool isArg[] = {IsArg<Ds>::value..., false};
    std::array<std::size_t, sizeof...(Ds) + 1> positions{};
    std::size_t next = 0;
    // For Deps<Arg<int>, ILogger, Arg<bool>> the positions are 0, 1, 1, followed by the total, 2.
    // The middle 1 belongs to ILogger and is ignored by Fetch, so the second argument still goes
    // to Arg<bool>.
    for (std::size_t i = 0; i < sizeof...(Ds); ++i) {
        positions[i] = next;
        next += isArg[i] ? 1 : 0;
    }
    positions[sizeof...(Ds)] = next;
    return positions;
}

// The return type is decltype(auto) so that a Context entry stays a reference; plain auto would
// try to copy the context.
template <class D, std::size_t K, class Arguments>
decltype(auto) Fetch(Context& context, Arguments& arguments) {
    if constexpr (IsArg<D>::value) {
        using T = typename D::Type;
        // Forwarding with the tuple's own element type restores how the argument was passed: one
        // held as an rvalue reference can be moved into T, one held as an lvalue reference is left
        // intact. ArgPositions gives each Arg entry its own K, so no argument is taken twice in
        // one construction.
        return T(std::forward<std::tuple_element_t<K, Arguments>>(std::get<K>(arguments)));
    } else {
        return Param<D>::Get(context);
    }
}

template <class C, class... Ds, class Arguments, std::size_t... Is>
std::shared_ptr<C> ConstructAt([[maybe_unused]] Context& context, [[maybe_unused]] Arguments& arguments,
                               std::index_sequence<Is...>) {
    [[maybe_unused]] constexpr auto positions = ArgPositions<Ds...>();
    // A braced list is evaluated left to right: dependencies are made in declaration order.
    std::tuple<typename Param<Ds>::Type...> parameters{Fetch<Ds, positions[Is]>(context, arguments)...};
    // All values are in the tuple before C's constructor starts, so a dependency that fails leaves
    // no half-made C. Moving the tuple hands the values over as rvalues, while a Context& element
    // remains an lvalue.
    return std::apply([](auto&&... p) { return std::make_shared<C>(std::forward<decltype(p)>(p)...); },
                      std::move(parameters));
}

template <class C, class Arguments, class... Ds>
std::shared_ptr<C> ConstructWith(Context& context, Arguments& arguments, Deps<Ds...>*) {
    static_assert(std::is_constructible_v<C, typename Param<Ds>::Type...>,
                  "The class's public constructor does not take the parameters its Dependencies declare");
    return ConstructAt<C, Ds...>(context, arguments, std::index_sequence_for<Ds...>{});
}

// Makes a C from its declared dependencies; arguments (a tuple of references) fill its
// di::Arg<...> entries in order.
template <class C, class Arguments>
std::shared_ptr<C> Construct(Context& context, Arguments& arguments) {
    static_assert(!std::is_abstract_v<C>, "An abstract class cannot be made: bind it To<Concrete>()");
    static_assert(HasDependencies<C> || std::is_default_constructible_v<C>,
                  "The class has no `using Dependencies = di::Deps<...>;` and no default constructor");
    return ConstructWith<C>(context, arguments, static_cast<typename DependenciesOf<C>::Type*>(nullptr));
}

template <class C, class... Ps>
void CallInject([[maybe_unused]] Context& context, C& object, Deps<Ps...>*) {
    static_assert(
        requires(C & o, typename Param<Ps>::Type... p) { o.Inject(p...); },
        "The class declares PostInject but has no public Inject(...) taking those parameters");
    // The braces fetch the entries from left to right, and all of them before Inject runs. If one
    // throws, Inject is not called.
    std::tuple<typename Param<Ps>::Type...> parameters{Param<Ps>::Get(context)...};
    std::apply([&object](auto&&... p) { object.Inject(std::forward<decltype(p)>(p)...); },
               std::move(parameters));
}

// Calls object.Inject(...) with the entries of C::PostInject, when C declares it.
template <class C>
void PostInject(Context& context, C& object) {
    if constexpr (HasPostInject<C>) {
        CallInject(context, object, static_cast<typename C::PostInject*>(nullptr));
    }
}

// Makes a C with the given arguments and post-injects it.
template <class C, class Arguments>
std::shared_ptr<void> ConstructAndInject(Context& context, Arguments& arguments) {
    // Inject runs on a fully constructed object. If it throws, this local pointer gives up its
    // ownership and the exception reaches the caller.
    auto object = Construct<C>(context, arguments);
    PostInject(context, *object);
    // The conversion to shared_ptr<void> keeps the address of the C object and its deleter. CastTo
    // and the hook functions depend on that address.
    return object;
}

}  // namespace corvalla::platform::di::detail
