#pragma once

#include <memory>
#include <string>
#include <utility>

#include "platform/di/Context.h"

namespace corvalla::platform::di {

// The start of a binding statement, Bind<Is...>(): the types it answers for, waiting for its
// source.
template <class... Is>
class ContractBinder {
    using Contracts = Interfaces<Is...>;
    using Self = typename detail::First<Is...>::Type;

public:
    ContractBinder(Context& context, detail::Binding& binding) : context_(&context), binding_(&binding) {}

    // The container constructs C (which must derive from every bound type).
    template <class C>
    ConcreteBinder<C, true> To() {
        return ConcreteBinder<C, true>::ForConstructor(*context_, *binding_,
                                                       static_cast<Contracts*>(nullptr));
    }

    // A method makes the object: f(Context&) or f(), returning a std::shared_ptr.
    template <class F>
    auto FromMethod(F method) {
        using C = typename detail::MethodResult<F>::element_type;
        return ConcreteBinder<C, false>::ForMethod(*context_, *binding_, static_cast<Contracts*>(nullptr),
                                                   std::move(method));
    }

    // An existing object answers every request.
    template <class C>
    InstanceBinder FromInstance(std::shared_ptr<C> instance) {
        return ConcreteBinder<C, false>::ForInstance(*context_, *binding_, static_cast<Contracts*>(nullptr),
                                                     std::move(instance));
    }

    ContractBinder& WithId(std::string id) {
        binding_->id = std::move(id);
        context_->MarkIndexDirty();
        return *this;
    }

    // Bind<C>().AsSingle() / AsTransient(): C bound to itself.
    ConcreteBinder<Self, true> AsSingle() requires(sizeof...(Is) == 1) { return To<Self>().AsSingle(); }

    ConcreteBinder<Self, true> AsTransient() requires(sizeof...(Is) == 1) { return To<Self>().AsTransient(); }

private:
    Context* context_;
    detail::Binding* binding_;
};

}  // namespace corvalla::platform::di
