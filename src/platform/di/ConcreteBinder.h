#pragma once

#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>

#include "platform/core/Errors.h"
#include "platform/di/Context.h"

namespace corvalla::platform::di {

namespace detail {

template <class F>
decltype(auto) InvokeMethod(F& method, Context& context) {
    if constexpr (std::is_invocable_v<F&, Context&>) {
        return method(context);
    } else {
        return method();
    }
}

template <class F>
using MethodResult = std::decay_t<decltype(InvokeMethod(std::declval<F&>(), std::declval<Context&>()))>;

}  // namespace detail

// The rest of a binding statement once its concrete class C is known: its lifetime, identifier
// and, when the container constructs C (ByConstructor), its extra constructor arguments.
template <class C, bool ByConstructor>
class ConcreteBinder {
public:
    template <class... Is>
    static ConcreteBinder ForConstructor(Context& context, detail::Binding& binding,
                                         Interfaces<Is...>* contracts) {
        SetContracts(context, binding, contracts);
        SetConstructorSource(binding);
        return ConcreteBinder(context, binding);
    }

    template <class... Is, class F>
    static ConcreteBinder ForMethod(Context& context, detail::Binding& binding, Interfaces<Is...>* contracts,
                                    F method) {
        SetContracts(context, binding, contracts);
        SetMethodSource(binding, std::move(method));
        return ConcreteBinder(context, binding);
    }

    template <class... Is>
    static InstanceBinder ForInstance(Context& context, detail::Binding& binding,
                                      Interfaces<Is...>* contracts, std::shared_ptr<C> instance) {
        SetContracts(context, binding, contracts);
        SetInstance(binding, std::move(instance));
        return InstanceBinder(context, binding);
    }

    // One object per binding, made on the first request (or at start when hooked or NonLazy).
    ConcreteBinder& AsSingle() {
        binding_->scope = detail::Scope::Single;
        return *this;
    }

    // A new object for every request; never hooked, owned by whoever asked.
    ConcreteBinder& AsTransient() {
        binding_->scope = detail::Scope::Transient;
        return *this;
    }

    // Make the single when the context starts even if nothing asks for it.
    ConcreteBinder& NonLazy() {
        binding_->nonLazy = true;
        return *this;
    }

    // Answer only requests for this identifier (Resolve<T>("id"), di::Named<T, "id">).
    ConcreteBinder& WithId(std::string id) {
        binding_->id = std::move(id);
        context_->MarkIndexDirty();
        return *this;
    }

    // Values for C's di::Arg<...> parameters, in order; copied for every object made.
    template <class... A>
    ConcreteBinder& WithArguments(A&&... arguments) requires ByConstructor {
        detail::CheckArguments<C, const std::decay_t<A>&...>();
        binding_->create = [stored = std::make_tuple(std::forward<A>(arguments)...)](
                               Context& context) -> std::shared_ptr<void> {
            auto references =
                std::apply([](const auto&... a) { return std::forward_as_tuple(a...); }, stored);
            return detail::ConstructAndInject<C>(context, references);
        };
        binding_->sourceProblem.clear();
        return *this;
    }

    // Make C with a method (Context& or no parameter, returning a std::shared_ptr convertible
    // to C) instead of its constructor. The method's object is not post-injected.
    template <class F>
    ConcreteBinder<C, false> FromMethod(F method) requires ByConstructor {
        SetMethodSource(*binding_, std::move(method));
        return ConcreteBinder<C, false>(*context_, *binding_);
    }

    // Answer with an existing object.
    InstanceBinder FromInstance(std::shared_ptr<C> instance) requires ByConstructor {
        SetInstance(*binding_, std::move(instance));
        return InstanceBinder(*context_, *binding_);
    }

    ConcreteBinder(Context& context, detail::Binding& binding) : context_(&context), binding_(&binding) {}

private:
    static void SetInstance(detail::Binding& binding, std::shared_ptr<C> instance) {
        if (!instance) {
            throw core::ArgumentNullError("instance");
        }
        binding.scope = detail::Scope::Instance;
        binding.instance = std::move(instance);
        binding.create = nullptr;
        binding.sourceProblem.clear();
        binding.hooks = {};
    }

    template <class... Is>
    static void SetContracts(Context& context, detail::Binding& binding, Interfaces<Is...>* contracts) {
        binding.contracts = detail::MakeContracts<C>(contracts);
        binding.hasSource = true;
        binding.concreteName = TypeName<C>();
        binding.hooks = detail::MakeHooks<C>();
        context.MarkIndexDirty();
    }

    static void SetConstructorSource(detail::Binding& binding) {
        static_assert(!std::is_abstract_v<C>, "To<T>(): T is abstract; bind it to a concrete class");
        if constexpr (detail::ArgCount<C> == 0) {
            binding.create = [](Context& context) -> std::shared_ptr<void> {
                std::tuple<> none;
                return detail::ConstructAndInject<C>(context, none);
            };
        } else {
            binding.create = nullptr;
            binding.sourceProblem = "'" + TypeName<C>() + "' takes arguments (" +
                                    detail::NamesOf(static_cast<detail::ArgTypes<C>*>(nullptr)) +
                                    "); give them with WithArguments(...) or make it through a factory";
        }
    }

    template <class F>
    static void SetMethodSource(detail::Binding& binding, F method) {
        using Result = detail::MethodResult<F>;
        static_assert(
            requires { typename Result::element_type; }, "FromMethod(f): f must return a std::shared_ptr");
        static_assert(std::is_convertible_v<Result, std::shared_ptr<C>>,
                      "FromMethod(f): f's object does not convert to the bound class");
        binding.create = [method = std::move(method)](Context& context) mutable -> std::shared_ptr<void> {
            std::shared_ptr<C> object = detail::InvokeMethod(method, context);
            if (!object) {
                throw ResolutionError("The method bound for '" + TypeName<C>() + "' returned no object");
            }
            return object;
        };
        binding.sourceProblem.clear();
    }

    Context* context_;
    detail::Binding* binding_;
};

}  // namespace corvalla::platform::di
