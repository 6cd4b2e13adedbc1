#pragma once

#include "platform/di/Factory.h"

namespace corvalla::foundation::events {

namespace detail {

template <class... Ts>
struct TypeList {};

// Splits CustomFactory's parameters into the argument types and the last two (interface, concrete).
template <class... Ts>
struct FactoryParameters;

template <class TInterface, class TConcrete>
struct FactoryParameters<TInterface, TConcrete> {
    using Arguments = TypeList<>;
    using Interface = TInterface;
    using Concrete = TConcrete;
};

template <class TA, class... Rest>
requires(sizeof...(Rest) >= 2) struct FactoryParameters<TA, Rest...> {
    template <class List>
    struct Prepend;
    template <class... As>
    struct Prepend<TypeList<As...>> {
        using Type = TypeList<TA, As...>;
    };

    using Arguments = typename Prepend<typename FactoryParameters<Rest...>::Arguments>::Type;
    using Interface = typename FactoryParameters<Rest...>::Interface;
    using Concrete = typename FactoryParameters<Rest...>::Concrete;
};

template <class List, class TInterface, class TConcrete>
struct FactoryBaseOf;

template <class... As, class TInterface, class TConcrete>
struct FactoryBaseOf<TypeList<As...>, TInterface, TConcrete> {
    using Type = platform::di::InterfaceFactory<TInterface, TConcrete, As...>;
};

template <class... Ts>
using CustomFactoryBase = typename FactoryBaseOf<typename FactoryParameters<Ts...>::Arguments,
                                                 typename FactoryParameters<Ts...>::Interface,
                                                 typename FactoryParameters<Ts...>::Concrete>::Type;

}  // namespace detail

// A container factory that makes TConcrete with 0 to 5 per-instance arguments (the rest injected)
// and returns it as TInterface. The parameters are the argument types, then TInterface, then
// TConcrete:
//
//   class BonusNode : public IBonusNode {
//   public:
//       using Dependencies = di::Deps<di::Arg<std::string>, ILogger>;
//       BonusNode(std::string id, std::shared_ptr<ILogger> logger);
//       class Factory : public CustomFactory<std::string, IBonusNode, BonusNode> {
//           using CustomFactory::CustomFactory;
//       };
//   };
//   c.BindFactory<BonusNode::Factory>();   ... factory->Create("root");
//
// The arguments fill TConcrete's di::Arg<...> entries in order. A TConcrete that does not derive
// from TInterface does not compile. Create is virtual, so a factory may add logic or a test stub.
template <class... Ts>
class CustomFactory : public detail::CustomFactoryBase<Ts...> {
    static_assert(sizeof...(Ts) >= 2 && sizeof...(Ts) <= 7,
                  "CustomFactory<args..., TInterface, TConcrete> takes 0 to 5 argument types");

    using Base = detail::CustomFactoryBase<Ts...>;

public:
    using Base::Base;
};

}  // namespace corvalla::foundation::events
